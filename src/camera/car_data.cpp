// Reading the car record from the host's car list and car files.
#include "camera/car_data.h"

#include <SimpleIni.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>

#include "platform/files.h"
#include "support/folders.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
// A car's camera points sit within a few metres of the car; anything far beyond is a bad file.
constexpr double kLargestOffset = 100.0;
constexpr double kLargestFieldOfView = 3.14159265358979323846;
// Car files are a few hundred bytes; a huge one is not a car file.
constexpr size_t kLargestFile = 1u << 20;

bool LoadIni(CSimpleIniA& ini, std::string_view text)
{
    try {
        return ini.LoadData(text.data(), text.size()) >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

void SkipBlanks(const char*& p)
{
    while (*p == ' ' || *p == '\t') ++p;
}

// Blanks with at most one comma among them; true when there was any.
bool SkipSeparator(const char*& p)
{
    const char* start = p;
    SkipBlanks(p);
    if (*p == ',') ++p;
    SkipBlanks(p);
    return p != start;
}

// "x, y, z" or "x y z"; nothing else may follow.
bool ParseVector(const char* text, double (&out)[3])
{
    const char* p = text;
    SkipBlanks(p);
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !SkipSeparator(p)) return false;
        char* end = nullptr;
        out[i] = std::strtod(p, &end);
        if (end == p || !std::isfinite(out[i]) || std::fabs(out[i]) > kLargestOffset) return false;
        p = end;
    }
    SkipBlanks(p);
    return *p == '\0';
}

bool ParseAngle(const char* text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text, &end);
    if (end == text) return false;
    const char* rest = end;
    SkipBlanks(rest);
    return *rest == '\0' && out > 0.0 && out < kLargestFieldOfView;
}

// The value of an entry of the car file, or null after logging that it is missing.
const char* EntryOf(const CSimpleIniA& ini, const char* section, const char* key)
{
    const char* value = ini.GetValue(section, key, nullptr);
    if (!value) LogWrite(ORVO_TEXT("Car file has no %s in section [%s]"), key, section);
    return value;
}

void LogUnusable(const char* section, const char* key, const char* value)
{
    LogWrite(ORVO_TEXT("Car file entry [%s] %s is unusable: %s"), section, key, value);
}

// The car files use the second axis for height, the host world the third.
void ReadVector(const CSimpleIniA& ini, const char* section, const char* key, Vec3& out)
{
    const char* value = EntryOf(ini, section, key);
    if (!value) return;
    double v[3];
    if (!ParseVector(value, v)) {
        LogUnusable(section, key, value);
        return;
    }
    out = Vec3{static_cast<float>(v[0]), static_cast<float>(v[2]), static_cast<float>(v[1])};
}

void ReadFieldOfView(const CSimpleIniA& ini, const char* section, const char* key, float& degrees)
{
    const char* value = EntryOf(ini, section, key);
    if (!value) return;
    double radians = 0.0;
    if (!ParseAngle(value, radians)) {
        LogUnusable(section, key, value);
        return;
    }
    degrees = static_cast<float>(radians * kDegreesPerRadian);
}

bool IsAbsolute(std::string_view path)
{
    if (!path.empty() && (path[0] == '\\' || path[0] == '/')) return true;
    return path.size() >= 2 && path[1] == ':';
}

// The file's text, or nothing after a log line saying why it was not read.
std::optional<std::string> ReadHostFile(const std::string& path, const char* role)
{
    std::string text;
    switch (platform::ReadRegularFile(path, text, kLargestFile)) {
        case platform::RegularFileRead::Read: return text;
        case platform::RegularFileRead::CannotOpen:
            LogWrite(ORVO_TEXT("Cannot read the %s %s; car defaults kept"), role, path.c_str());
            break;
        case platform::RegularFileRead::NotARegularFile:
            LogWrite(ORVO_TEXT("The %s %s is not a plain file and was not read; car defaults kept"), role, path.c_str());
            break;
        case platform::RegularFileRead::TooLarge:
            LogWrite(ORVO_TEXT("The %s %s is too large to be one; car defaults kept"), role, path.c_str());
            break;
    }
    return std::nullopt;
}

}  // namespace

std::string CarListSection(int32_t carIndex)
{
    return std::string(ORVO_TEXT("Car0")) + std::to_string(carIndex);
}

std::string CarFileInList(std::string_view carListText, int32_t carIndex)
{
    CSimpleIniA ini;
    if (!LoadIni(ini, carListText)) return {};
    const char* value = ini.GetValue(CarListSection(carIndex).c_str(), ORVO_TEXT("IniFile"), nullptr);
    return value ? std::string(value) : std::string();
}

std::optional<std::string> CarFilePath(const std::string& hostFolder, std::string_view entry)
{
    namespace fs = std::filesystem;
    std::string named(entry);
    for (char& c : named)
        if (c == '\\' || c == '/') c = platform::kPathSeparator;
    std::string folderText = hostFolder;
    while (folderText.size() > 1 && folderText.back() == platform::kPathSeparator) folderText.pop_back();
    const fs::path folder = fs::path(folderText).lexically_normal();
    const fs::path target = (IsAbsolute(entry) ? fs::path(named) : folder / fs::path(named)).lexically_normal();
    // Judged on the names alone, before anything is opened: ".." may not climb out.
    const fs::path inside = target.lexically_relative(folder);
    if (inside.empty() || inside == "." || *inside.begin() == "..") return std::nullopt;
    // A trailing separator names a folder, never a car file.
    if (!target.has_filename()) return std::nullopt;
    return target.string();
}

CarRecord CarRecordFromText(std::string_view carFileText)
{
    CarRecord record;
    CSimpleIniA ini;
    if (!LoadIni(ini, carFileText)) {
        LogWrite(ORVO_TEXT("Car file could not be read; car defaults kept"));
        return record;
    }
    const char* section = ORVO_TEXT("View");
    ReadVector(ini, section, ORVO_TEXT("AnchorOffsets"), record.offsetA);
    ReadVector(ini, section, ORVO_TEXT("TargetOffsets"), record.offsetB);
    ReadFieldOfView(ini, section, ORVO_TEXT("BonnetFovRads"), record.secondFieldOfView);
    ReadFieldOfView(ini, section, ORVO_TEXT("DriverFovRads"), record.firstFieldOfView);
    record.complete = 1;
    return record;
}

CarRecord FetchCarRecord(const std::string& hostFolder, int32_t carIndex)
{
    const std::string listPath =
        JoinPath(JoinPath(hostFolder, ORVO_TEXT("Cars")), ORVO_TEXT("Cars.ini"));
    const std::optional<std::string> list = ReadHostFile(listPath, ORVO_TEXT("car list"));
    if (!list) return CarRecord{};
    const std::string entry = CarFileInList(*list, carIndex);
    if (entry.empty()) {
        LogWrite(ORVO_TEXT("Car list names no car file for car %d"), static_cast<int>(carIndex));
        return CarRecord{};
    }
    const std::optional<std::string> carFile = CarFilePath(hostFolder, entry);
    if (!carFile) {
        LogWrite(ORVO_TEXT("Car list entry %s for car %d leads outside the game folder and was not read"),
                 entry.c_str(), static_cast<int>(carIndex));
        return CarRecord{};
    }
    const std::optional<std::string> text = ReadHostFile(*carFile, ORVO_TEXT("car file"));
    if (!text) return CarRecord{};
    LogWrite(ORVO_TEXT("Car %d: camera points from %s"), static_cast<int>(carIndex), carFile->c_str());
    return CarRecordFromText(*text);
}

}  // namespace orvo
