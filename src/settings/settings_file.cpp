#include "settings/settings_file.h"

#include "platform/files.h"
#include "settings/ini_binder.h"
#include "settings/version_triple.h"
#include "support/damaged_file.h"
#include "support/log.h"
#include "support/sized_text.h"

namespace orvo {
namespace {

// Kept below the largest plausible hand-edited file; anything bigger is not ours.
constexpr size_t kSettingsFileLimit = 1u << 20;

// The file's rows in file order; the same walk serves both directions.
void SyncSettings(CSimpleIniA& document, SyncDirection direction, Settings& s)
{
    IniBinder ini(document, direction);
    ini.BindBool("pluginEnabled", s.pluginEnabled);
    ini.BindBool("tutorialDone", s.tutorialDone);
    ini.BindFloat("globalFieldOfView", s.globalFieldOfView, ORVO_TEXT("%.1f"), 10.0f, 145.0f);
    ini.BindBool("logHotkeys", s.logHotkeys);

    ini.BindSection("FreeCameraMouse");
    ini.BindInt("freeCamMode", s.freeCamMode, 2);
    ini.BindInt("freeCamInertia", s.freeCamInertia, 1);
    ini.BindBool("keepFreeCameraView", s.keepFreeCameraView);
    // The menu edits these two and nothing else would keep them between runs.
    ini.BindFloat("mouseSensitivity", s.mouseSensitivity, "%.3f", 0.001f, 4.0f);
    ini.BindFloat("mouseAcceleration", s.mouseAcceleration, "%.3f", 0.05f, 1.0f);
    ini.BindFloat("mouseSmoothing", s.mouseSmoothing, "%.3f", 0.5f, 20.0f);
    ini.BindFloat("wheelZoomStep", s.wheelZoomStep, "%.4f", 0.001f, 0.1f);
    ini.BindFloat("fovZoomSmoothing", s.fovZoomSmoothing, "%.3f", 0.1f, 10.0f);
    ini.BindBool("mouseInvertY", s.mouseInvertY);
    ini.BindBool("mousePanInvert", s.mousePanInvert);

    ini.BindSection("FreeCameraMotion");
    ini.BindFloat("inertiaForwardAccel", s.inertiaForwardAccel, "%.3f", 0.01f, 1.0f);
    ini.BindFloat("inertiaLateralAccel", s.inertiaLateralAccel, "%.3f", 0.01f, 1.0f);
    ini.BindFloat("freeCamAxisAccel", s.freeCamAxisAccel, "%.3f", 0.01f, 1.0f);
    ini.BindFloat("freeCamLateralSpeed", s.freeCamLateralSpeed, "%.2f", s.freeCamMinSpeed, s.freeCamSpeedLimit);
    ini.BindFloat("freeCamVerticalSpeed", s.freeCamVerticalSpeed, "%.2f", s.freeCamMinSpeed, s.freeCamSpeedLimit);
    ini.BindBool("inertiaLateral", s.inertiaLateral);
    ini.BindBool("inertiaVertical", s.inertiaVertical);

    ini.BindSection("MouseWheel");
    ini.BindFloat("wheelStepSlow", s.wheelStepSlow, "%.4f", 0.001f, 1.0f);
    ini.BindFloat("wheelStepFast", s.wheelStepFast, "%.4f", 0.01f, 1.0f);

    ini.BindSection("Gamepad");
    ini.BindInt("gamepadIndex", s.gamepadIndex, 3);
    ini.BindBool("gamepadMenuKeys", s.gamepadMenuKeys);
    ini.BindFloat("gamepadDeadZone", s.gamepadDeadZone, "%.2f", 0.0f, 1.0f);
    ini.BindFloat("gamepadTriggerAccel", s.gamepadTriggerAccel, "%.2f", 0.05f, 1.0f);
    ini.BindFloat("gamepadFovStep", s.gamepadFovStep, "%.2f", 0.05f, 1.0f);
    ini.BindFloat("gamepadLookSpeed", s.gamepadLookSpeed, "%.2f", 0.2f, 20.0f);
    ini.BindFloat("gamepadLookSmoothing", s.gamepadLookSmoothing, "%.2f", 0.02f, 4.0f);
    ini.BindBool("gamepadSmoothLook", s.gamepadSmoothLook);

    ini.BindSection("AttachedView");
    ini.BindBool("keepAttachedView", s.keepAttachedView);

    ini.BindSection("Overlay");
    ini.BindInt("menuOpacity", s.menuOpacity, 255);
}

}  // namespace

std::string ReadSettingsText(std::string_view text, Settings& settings)
{
    CSimpleIniA document;
    if (document.LoadData(text.data(), text.size()) < 0) return {};
    const std::string version = document.GetValue("", "settingsVersion", "");
    SyncSettings(document, SyncDirection::Read, settings);
    return version;
}

std::string FormatSettingsText(const Settings& settings)
{
    CSimpleIniA document;
    document.SetValue("", nullptr, nullptr,
                      ORVO_SIZED_TEXT("; Orvo settings, read when the game starts. Edit them while the game is "
                                      "closed;\n; any value outside its range is ignored and written to "
                                      "logs\\Orvo.log.",
                                      150));
    document.SetValue("", "settingsVersion", kSettingsFileVersion);
    // The write direction only reads the values; the binder takes references for both.
    Settings copy = settings;
    SyncSettings(document, SyncDirection::Write, copy);
    std::string text;
    document.Save(text);
    return text;
}

bool LoadSettings(const std::string& path, Settings& settings, std::string& version)
{
    std::string text;
    if (!platform::ReadWholeFile(path, text, kSettingsFileLimit)) return false;
    version = ReadSettingsText(text, settings);
    return true;
}

bool SaveSettings(const std::string& path, const Settings& settings)
{
    if (platform::ReplaceFileContent(path, FormatSettingsText(settings))) return true;
    LogWrite(ORVO_TEXT("Settings could not be saved to %s"), path.c_str());
    return false;
}

void CheckSettingsVersion(const std::string& path, Settings& settings)
{
    std::string version;
    const bool loaded = LoadSettings(path, settings, version);
    const bool present = loaded || platform::PathExists(path);
    // A file that is there but cannot be read (far too large, say) is the user's: keep a copy
    // before the defaults replace it, and leave it alone when no copy can be made.
    if (!loaded && present && !SetAsideDamagedFile(path)) return;
    const bool older = ParseVersionTriple(version) < ParseVersionTriple(kSettingsFileVersion);
    if (loaded && !older) {
        LogWrite(ORVO_TEXT("Settings read from %s"), path.c_str());
        return;
    }
    if (!SaveSettings(path, settings)) return;
    if (loaded)
        LogWrite(ORVO_TEXT("Settings read from %s and written back in this version's layout"), path.c_str());
    else if (present)
        LogWrite(ORVO_TEXT("Factory settings in use, written to %s"), path.c_str());
    else
        LogWrite(ORVO_TEXT("No settings file yet: %s made with the factory settings"), path.c_str());
}

}  // namespace orvo
