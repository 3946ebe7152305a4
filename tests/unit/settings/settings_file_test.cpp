/*
 * Tests the settings file and its version. ParseVersionTriple reads strict dotted triples, and
 * FormatSettingsText and ReadSettingsText round-trip the 33 rows under a version key. Out-of-range
 * values are logged and leave the default in place. CheckSettingsVersion rewrites a file whose
 * version is missing or older than 1.0.4 with the values read from it, and writes the defaults
 * when there is no file. The on-disk tests work in a temporary folder from the SettingsFileOnDisk
 * fixture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "log_capture.h"
#include "settings/settings_file.h"
#include "settings/version_triple.h"
#include "test_support.h"

namespace orvo {
namespace {

struct TripleCase {
    const char* text;
    VersionTriple expected;
};

TEST(VersionTripleTest, ReadsThreeDottedNumbersOrNothing)
{
    // A version is three dot-separated numbers at the start; text after the third is ignored
    // ("-beta"), anything else or an overflowing int gives {0, 0, 0}, and 2147483647, the largest
    // int, still reads.
    const TripleCase cases[] = {
        {"1.0.4", {1, 0, 4}},   {"1.0.10", {1, 0, 10}}, {"2.13.7-beta", {2, 13, 7}},
        {"", {0, 0, 0}},        {"1.0", {0, 0, 0}},     {"1-0-4", {0, 0, 0}},
        {"1.0,4", {0, 0, 0}},   {"v1.0.4", {0, 0, 0}},
        // Numbers an int cannot hold make the text no version at all.
        {"2147483647.0.0", {2147483647, 0, 0}}, {"99999999999.0.0", {0, 0, 0}},
        {"1.4294967297.0", {0, 0, 0}},          {"1.0.2147483648", {0, 0, 0}},
    };
    for (const TripleCase& c : cases) EXPECT_EQ(ParseVersionTriple(c.text), c.expected) << c.text;
    // Ordering is by number, part by part: 4 < 10 though "10" sorts before "4" as text.
    EXPECT_LT(ParseVersionTriple("1.0.4"), ParseVersionTriple("1.0.10"));
    EXPECT_LT(ParseVersionTriple("1.9.9"), ParseVersionTriple("2.0.0"));
}

// Counts lines containing " = ", one per key; section lines like [Overlay] have none and are not
// counted.
int CountKeys(const std::string& text)
{
    int keys = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // A last line without a newline is still taken, up to npos.
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.find(" = ") != std::string::npos) ++keys;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return keys;
}

// Every one of the 33 rows moved off its default to a value that survives its format.
Settings AllRowsChanged()
{
    // ReadSettingsText must give these back byte for byte, as the memcmp below checks.
    Settings s;
    s.pluginEnabled = 0;
    s.tutorialDone = 1;
    s.globalFieldOfView = 60.5f;
    s.logHotkeys = 1;
    s.freeCamMode = 2;
    s.freeCamInertia = 1;
    s.keepFreeCameraView = 1;
    s.mouseSensitivity = 1.25f;
    s.mouseAcceleration = 0.5f;
    s.mouseSmoothing = 12.5f;
    s.wheelZoomStep = 0.0125f;
    s.fovZoomSmoothing = 2.5f;
    s.mouseInvertY = 1;
    s.mousePanInvert = 0;
    s.inertiaForwardAccel = 0.5f;
    s.inertiaLateralAccel = 0.25f;
    s.freeCamAxisAccel = 0.125f;
    s.freeCamLateralSpeed = 30.5f;
    s.freeCamVerticalSpeed = 6.25f;
    s.inertiaLateral = 1;
    s.inertiaVertical = 0;
    s.wheelStepSlow = 0.0125f;
    s.wheelStepFast = 0.25f;
    s.gamepadIndex = 3;
    s.gamepadMenuKeys = 0;
    s.gamepadDeadZone = 0.25f;
    s.gamepadTriggerAccel = 0.5f;
    s.gamepadFovStep = 0.75f;
    s.gamepadLookSpeed = 5.5f;
    s.gamepadLookSmoothing = 1.5f;
    s.gamepadSmoothLook = 1;
    s.keepAttachedView = 1;
    s.menuOpacity = 200;
    return s;
}

TEST(SettingsFileTest, AllRowsRoundTripAndNothingElseIsTouched)
{
    const Settings written = AllRowsChanged();
    const std::string text = FormatSettingsText(written);
    // 34 keys: settingsVersion plus the 33 rows.
    EXPECT_EQ(CountKeys(text), 34) << "the version and the 33 rows\n" << text;
    EXPECT_EQ(text.rfind("; Orvo settings", 0), 0u) << "starts with the header comment";

    Settings read;
    // ReadSettingsText returns the version it read, here the one FormatSettingsText wrote.
    EXPECT_EQ(ReadSettingsText(text, read), "1.0.4");
    EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);

    // Settings outside the file keep whatever the reader had.
    Settings other;
    // Two fields that no row writes; reading the file must leave them as set.
    other.freeCamMaxSpeed = 42.0f;
    other.sceneSpacing = 7.0f;
    ReadSettingsText(text, other);
    EXPECT_EQ(other.freeCamMaxSpeed, 42.0f);
    EXPECT_EQ(other.sceneSpacing, 7.0f);
}

struct OutOfRange {
    const char* text;
    const char* key;
};

TEST(SettingsFileTest, ValuesOutsideTheirRangeAreLoggedAndKept)
{
    const OutOfRange cases[] = {
        {"[FreeCameraMouse]\nfreeCamMode = 5\n", "freeCamMode"},
        {"[FreeCameraMouse]\nfreeCamInertia = -1\n", "freeCamInertia"},
        {"[Gamepad]\ngamepadIndex = 4\n", "gamepadIndex"},
        {"[Overlay]\nmenuOpacity = 256\n", "menuOpacity"},
        {"[General]\nglobalFieldOfView = 145.5\n", "globalFieldOfView"},
        {"[General]\nglobalFieldOfView = nan\n", "globalFieldOfView"},
        {"[General]\nglobalFieldOfView = 1e300\n", "globalFieldOfView"},
        {"[General]\nglobalFieldOfView = inf\n", "globalFieldOfView"},
        {"[FreeCameraMouse]\nmouseSmoothing = -infinity\n", "mouseSmoothing"},
        {"[Gamepad]\ngamepadDeadZone = -nan\n", "gamepadDeadZone"},
        {"[MouseWheel]\nwheelStepFast = 1e39\n", "wheelStepFast"},
        {"[FreeCameraMotion]\nfreeCamLateralSpeed = 0.1\n", "freeCamLateralSpeed"},
        {"[FreeCameraMotion]\nfreeCamVerticalSpeed = 300.5\n", "freeCamVerticalSpeed"},
    };
    // Each bad value is read into fresh settings: the struct still equals the defaults and exactly
    // one log line names the key.
    for (const OutOfRange& c : cases) {
        test::LogCapture log;
        Settings s;
        ReadSettingsText(c.text, s);
        EXPECT_EQ(std::memcmp(&s, &DefaultSettings(), sizeof s), 0) << c.text;
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_NE(lines[0].find(c.key), std::string::npos) << lines[0];
    }
}

TEST(SettingsFileTest, RangeEdgesAsWrittenAreAccepted)
{
    Settings s;
    // Values at the ends of their ranges, however written (0.20, 20.000), are taken, so the range
    // checks include their edges; 0.1 and 300.5 above fall outside.
    ReadSettingsText("[FreeCameraMouse]\nmouseSensitivity = 0.001\nmouseSmoothing = 20.000\n"
                     "[FreeCameraMotion]\nfreeCamLateralSpeed = 0.20\n[Overlay]\nmenuOpacity = 0\n",
                     s);
    EXPECT_FLOAT_EQ(s.mouseSensitivity, 0.001f);
    EXPECT_FLOAT_EQ(s.mouseSmoothing, 20.0f);
    EXPECT_FLOAT_EQ(s.freeCamLateralSpeed, 0.2f);
    EXPECT_EQ(s.menuOpacity, 0);
}

TEST(SettingsFileTest, FlagsAndMissingKeys)
{
    Settings s;
    s.mousePanInvert = 1;
    // Any non-zero integer is on; text that is no integer is off; a missing key keeps its value,
    // section and key names are matched without regard to case.
    ReadSettingsText("[general]\nTUTORIALDONE = 7\nlogHotkeys = yes\n", s);
    EXPECT_EQ(s.tutorialDone, 1);
    EXPECT_EQ(s.logHotkeys, 0);
    EXPECT_EQ(s.mousePanInvert, 1);
    EXPECT_EQ(ReadSettingsText("", s), "");
    // Passing the length 6 keeps the NUL byte; bytes like these read as no version.
    EXPECT_EQ(ReadSettingsText(std::string("\0\xff[\n=\n", 6), s), "");
}

class SettingsFileOnDisk : public ::testing::Test {
protected:
    test::TempFolder folder;
    // The file lives in a temporary folder made for each test.
    std::string path = folder.File("settings.ini");
};

struct VersionCase {
    const char* version;  // null: no version key
    bool rewritten;
};

TEST_F(SettingsFileOnDisk, OldOrMissingVersionsAreRewrittenWithTheirOwnValues)
{
    // "0.9" is no triple, so it counts as missing; 1.0.10 and 2.0.0 are newer than 1.0.4 and left
    // alone.
    const VersionCase cases[] = {{nullptr, true}, {"1.0.3", true}, {"0.9", true},
                                 {"1.0.4", false}, {"1.0.10", false}, {"2.0.0", false}};
    for (const VersionCase& c : cases) {
        std::string original = c.version ? std::string("settingsVersion = ") + c.version + "\n" : "";
        original += "[FreeCameraMouse]\nfreeCamMode = 1\n[Overlay]\nmenuOpacity = 77\n";
        test::WriteText(path, original);
        Settings s;
        // Values are read in every case; only whether the file is rewritten differs.
        CheckSettingsVersion(path, s);
        EXPECT_EQ(s.freeCamMode, 1);
        EXPECT_EQ(s.menuOpacity, 77);
        const std::string after = test::ReadText(path);
        if (!c.rewritten) {
            EXPECT_EQ(after, original) << c.version;
            continue;
        }
        EXPECT_EQ(CountKeys(after), 34) << (c.version ? c.version : "none");
        EXPECT_EQ(after, FormatSettingsText(s)) << "the values read, in the current layout";
        EXPECT_NE(after.find("settingsVersion = 1.0.4"), std::string::npos);
    }
}

TEST_F(SettingsFileOnDisk, AMissingFileIsWrittenWithTheDefaults)
{
    Settings s;
    std::string version = "untouched";
    // A missing file gives false and leaves the version string as it was.
    EXPECT_FALSE(LoadSettings(path, s, version));
    EXPECT_EQ(version, "untouched");
    // CheckSettingsVersion then writes the defaults in the current layout.
    CheckSettingsVersion(path, s);
    EXPECT_EQ(test::ReadText(path), FormatSettingsText(DefaultSettings()));
}

}  // namespace
}  // namespace orvo
