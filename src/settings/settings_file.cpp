#include "settings/settings_file.h"

#include "platform/files.h"
#include "settings/ini_binder.h"
#include "settings/settings_table.h"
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
    for (const SettingRow& row : SettingsTable()) {
        if (!row.section) continue;
        ini.BindSection(row.section);
        if (row.flag)
            ini.BindBool(row.key, s.*row.flag);
        else if (row.whole)
            ini.BindInt(row.key, s.*row.whole, static_cast<int32_t>(row.maximum));
        else if (row.number)
            ini.BindFloat(row.key, s.*row.number, row.fileFormat, row.minimum / row.scale, row.maximum / row.scale);
    }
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
