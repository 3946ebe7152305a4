#include "settings/settings_table.h"

#include <iterator>

#include "settings/control_schemes.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

constexpr float kDegrees = 57.29578f;  // radians shown as degrees

struct MenuLine {
    const char* label = nullptr;
    const char* textKey = nullptr;
};

SettingRow Row(const char* key, const char* section)
{
    SettingRow row;
    row.key = key;
    row.section = section;
    return row;
}

SettingRow Flag(const char* key, const char* section, uint8_t Settings::*member, MenuLine menu = {})
{
    SettingRow row = Row(key, section);
    row.flag = member;
    row.maximum = 1.0f;
    row.label = menu.label;
    row.textKey = menu.textKey;
    return row;
}

SettingRow Whole(const char* key, const char* section, int32_t Settings::*member, int32_t maximum, MenuLine menu = {},
                 std::vector<const char*> options = {})
{
    SettingRow row = Row(key, section);
    row.whole = member;
    row.maximum = static_cast<float>(maximum);
    row.label = menu.label;
    row.textKey = menu.textKey;
    row.options = std::move(options);
    return row;
}

struct Range {
    float minimum, maximum, step;
};

SettingRow Number(const char* key, const char* section, float Settings::*member, Range range, const char* fileFormat,
                  const char* menuFormat, MenuLine menu, float scale = 1.0f)
{
    SettingRow row = Row(key, section);
    row.number = member;
    row.minimum = range.minimum;
    row.maximum = range.maximum;
    row.step = range.step;
    row.scale = scale;
    row.fileFormat = fileFormat;
    row.menuFormat = menuFormat;
    row.label = menu.label;
    row.textKey = menu.textKey;
    return row;
}

template <class Member>
const SettingRow* Find(const std::vector<SettingRow>& rows, Member SettingRow::*field, Member member)
{
    for (const SettingRow& row : rows)
        if (row.*field == member) return &row;
    return nullptr;
}

}  // namespace

std::vector<SettingRow> SettingsTable()
{
    using S = Settings;
    const char* general = "General";
    const char* mouse = "FreeCameraMouse";
    const char* motion = "FreeCameraMotion";
    const char* wheel = "MouseWheel";
    const char* pad = "Gamepad";
    const char* session = nullptr;  // the menus change it; the file does not keep it
    const char* degrees = ORVO_TEXT("%.1f\xB0");
    const char* plain2 = ORVO_TEXT("%.2f");
    const char* plain3 = "%.3f";
    // The free camera's speed limits are fixed: the top speeds stay between them.
    const Range speeds{DefaultSettings().freeCamMinSpeed, DefaultSettings().freeCamSpeedLimit, 1.0f};
    const char* speed = ORVO_TEXT("%.0f m/s");
    const char* off = ORVO_TEXT("Off");
    const char* on = ORVO_TEXT("On");
    return {
        Flag("pluginEnabled", general, &S::pluginEnabled),
        Flag("tutorialDone", general, &S::tutorialDone),
        Number("globalFieldOfView", general, &S::globalFieldOfView, {10.0f, 145.0f, 0.5f}, ORVO_TEXT("%.1f"), degrees,
               {ORVO_TEXT("Field of view"), ORVO_TEXT("fieldOfView")}),
        Flag("logHotkeys", general, &S::logHotkeys, {ORVO_TEXT("Log every hotkey"), ORVO_TEXT("logHotkeys")}),

        Whole("freeCamMode", mouse, &S::freeCamMode, kSchemeCount - 1,
              {ORVO_TEXT("Control scheme"), ORVO_TEXT("controlScheme")},
              {std::begin(kSchemeNames), std::end(kSchemeNames)}),
        Whole("freeCamInertia", mouse, &S::freeCamInertia, 1, {ORVO_TEXT("Inertia"), ORVO_TEXT("inertia")}, {off, on}),
        Flag("keepFreeCameraView", mouse, &S::keepFreeCameraView,
             {ORVO_TEXT("Keep view when leaving"), ORVO_TEXT("keepView")}),
        // The file's lower bound: stored files may hold values below the menu's old 0.05.
        Number("mouseSensitivity", mouse, &S::mouseSensitivity, {0.001f, 4.0f, 0.05f}, plain3, plain2,
               {ORVO_TEXT("Sensitivity"), ORVO_TEXT("sensitivity")}),
        Number("mouseAcceleration", mouse, &S::mouseAcceleration, {0.05f, 1.0f, 0.05f}, plain3, plain2,
               {ORVO_TEXT("Acceleration"), ORVO_TEXT("acceleration")}),
        Number("mouseSmoothing", mouse, &S::mouseSmoothing, {0.5f, 20.0f, 0.5f}, plain3, ORVO_TEXT("%.1f"),
               {ORVO_TEXT("Look smoothing"), ORVO_TEXT("smoothing")}),
        Number("wheelZoomStep", mouse, &S::wheelZoomStep, {0.001f, 0.1f, 0.001f}, "%.4f", ORVO_TEXT("%.3f"),
               {ORVO_TEXT("Lens step per notch"), ORVO_TEXT("zoomStep")}),
        Number("fovZoomSmoothing", mouse, &S::fovZoomSmoothing, {0.1f, 10.0f, 0.1f}, plain3, ORVO_TEXT("%.1f"),
               {ORVO_TEXT("Lens smoothing"), ORVO_TEXT("zoomSmoothing")}),
        Flag("mouseInvertY", mouse, &S::mouseInvertY, {ORVO_TEXT("Invert up and down"), ORVO_TEXT("invertY")}),
        Flag("mousePanInvert", mouse, &S::mousePanInvert, {ORVO_TEXT("Flip vertical drag"), ORVO_TEXT("panInvert")}),

        Number("inertiaForwardAccel", motion, &S::inertiaForwardAccel, {0.01f, 1.0f, 0.01f}, plain3, plain2,
               {ORVO_TEXT("Forward pick-up"), ORVO_TEXT("forwardPickUp")}),
        Number("inertiaLateralAccel", motion, &S::inertiaLateralAccel, {0.01f, 1.0f, 0.01f}, plain3, plain2,
               {ORVO_TEXT("Sideways pick-up"), ORVO_TEXT("sidewaysPickUp")}),
        Number("freeCamAxisAccel", motion, &S::freeCamAxisAccel, {0.01f, 1.0f, 0.01f}, plain3, plain2,
               {ORVO_TEXT("Slide and climb pick-up"), ORVO_TEXT("axisPickUp")}),
        Number("freeCamLateralSpeed", motion, &S::freeCamLateralSpeed, speeds, "%.2f", speed,
               {ORVO_TEXT("Sideways top speed"), ORVO_TEXT("sidewaysTop")}),
        Number("freeCamVerticalSpeed", motion, &S::freeCamVerticalSpeed, speeds, "%.2f", speed,
               {ORVO_TEXT("Climb top speed"), ORVO_TEXT("climbTop")}),
        Flag("inertiaLateral", motion, &S::inertiaLateral, {ORVO_TEXT("Sideways coasting"), ORVO_TEXT("sidewaysCoast")}),
        Flag("inertiaVertical", motion, &S::inertiaVertical, {ORVO_TEXT("Climb coasting"), ORVO_TEXT("climbCoast")}),

        Number("wheelStepSlow", wheel, &S::wheelStepSlow, {0.001f, 1.0f, 0.001f}, "%.4f", ORVO_TEXT("%.3f m"),
               {ORVO_TEXT("Fine step"), ORVO_TEXT("fine")}),
        Number("wheelStepFast", wheel, &S::wheelStepFast, {0.01f, 1.0f, 0.01f}, "%.4f", ORVO_TEXT("%.2f m"),
               {ORVO_TEXT("Big step (Shift)"), ORVO_TEXT("big")}),

        Whole("gamepadIndex", pad, &S::gamepadIndex, 3, {ORVO_TEXT("Gamepad"), ORVO_TEXT("index")},
              {ORVO_TEXT("Pad 1"), ORVO_TEXT("Pad 2"), ORVO_TEXT("Pad 3"), ORVO_TEXT("Pad 4")}),
        Flag("gamepadMenuKeys", pad, &S::gamepadMenuKeys, {ORVO_TEXT("Pad works the menus"), ORVO_TEXT("menuKeys")}),
        Number("gamepadDeadZone", pad, &S::gamepadDeadZone, {0.0f, 1.0f, 0.01f}, "%.2f", plain2,
               {ORVO_TEXT("Stick dead zone"), ORVO_TEXT("deadZone")}),
        Number("gamepadTriggerAccel", pad, &S::gamepadTriggerAccel, {0.05f, 1.0f, 0.05f}, "%.2f", plain2,
               {ORVO_TEXT("Trigger pick-up"), ORVO_TEXT("triggerPickUp")}),
        Number("gamepadFovStep", pad, &S::gamepadFovStep, {0.05f, 1.0f, 0.05f}, "%.2f", ORVO_TEXT("%.2f\xB0"),
               {ORVO_TEXT("Lens step"), ORVO_TEXT("lensStep")}),
        Number("gamepadLookSpeed", pad, &S::gamepadLookSpeed, {0.2f, 20.0f, 0.05f}, "%.2f", plain2,
               {ORVO_TEXT("Look speed"), ORVO_TEXT("lookSpeed")}),
        Number("gamepadLookSmoothing", pad, &S::gamepadLookSmoothing, {0.02f, 4.0f, 0.02f}, "%.2f", plain2,
               {ORVO_TEXT("Look smoothing"), ORVO_TEXT("lookSmoothing")}),
        Flag("gamepadSmoothLook", pad, &S::gamepadSmoothLook, {ORVO_TEXT("Smooth tilting"), ORVO_TEXT("smoothTilt")}),

        Flag("keepAttachedView", "AttachedView", &S::keepAttachedView,
             {ORVO_TEXT("Keep view when leaving"), ORVO_TEXT("keepView")}),

        Whole("menuOpacity", "Overlay", &S::menuOpacity, 255),

        Number("freeCamPlaceAhead", session, &S::freeCamPlaceAhead, {0.0f, 500.0f, 10.0f}, nullptr, ORVO_TEXT("%.0f m"),
               {ORVO_TEXT("Down the road by"), ORVO_TEXT("aheadDistance")}),
        Number("sceneSpacing", session, &S::sceneSpacing, {10.0f, 2000.0f, 10.0f}, nullptr, ORVO_TEXT("%.0f m"),
               {ORVO_TEXT("Stand spacing"), ORVO_TEXT("spacing")}),
        Number("sceneSideOffset", session, &S::sceneSideOffset, {0.0f, 5.0f, 0.5f}, nullptr, ORVO_TEXT("%.1f m"),
               {ORVO_TEXT("Stand beside the road"), ORVO_TEXT("side")}),
        Flag("pathBanking", session, &S::pathBanking, {ORVO_TEXT("Bank into turns"), ORVO_TEXT("banking")}),
        Number("pathBankGain", session, &S::pathBankGain, {0.0f, 5.0f, 0.1f}, nullptr, ORVO_TEXT("%.1f"),
               {ORVO_TEXT("Bank amount"), ORVO_TEXT("amount")}),
        Number("pathBankSmoothing", session, &S::pathBankSmoothing, {0.5f, 25.0f, 0.5f}, nullptr, ORVO_TEXT("%.1f"),
               {ORVO_TEXT("Bank response"), ORVO_TEXT("response")}),
        Number("pathBankLimit", session, &S::pathBankLimit, {-90.0f, 90.0f, 0.5f}, nullptr, degrees,
               {ORVO_TEXT("Steepest bank"), ORVO_TEXT("limit")}, kDegrees),
        Number("pathPitchOffset", session, &S::pathPitchOffset, {-90.0f, 90.0f, 0.25f}, nullptr, ORVO_TEXT("%.2f\xB0"),
               {ORVO_TEXT("Tilt up by"), ORVO_TEXT("pitch")}, kDegrees),
    };
}

const SettingRow* FindSetting(const std::vector<SettingRow>& rows, uint8_t Settings::*member)
{
    return Find(rows, &SettingRow::flag, member);
}

const SettingRow* FindSetting(const std::vector<SettingRow>& rows, int32_t Settings::*member)
{
    return Find(rows, &SettingRow::whole, member);
}

const SettingRow* FindSetting(const std::vector<SettingRow>& rows, float Settings::*member)
{
    return Find(rows, &SettingRow::number, member);
}

}  // namespace orvo
