/*
 * Checks how a car's camera record is built from text, found through the car list and fetched from
 * disk. Each test reads the log the code writes into a fresh temporary folder. The tests cover
 * parsing and defaults, section lookup, confining car-file paths to the host folder, refusing
 * pipes and devices, and reading the shipped car files. SetUp resets the fake platform before
 * opening the log, so every test starts with no earlier state and an empty log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "camera/car_data.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "support/log.h"
#include "test_support.h"

namespace orvo {
namespace {

// A value-initialised record holds every default, so tests compare against it instead of repeating
// the numbers.
const CarRecord kDefaults{};

// Compares each axis with EXPECT_FLOAT_EQ, which allows a few units in the last place rather than
// a fixed tolerance.
void ExpectVec(const Vec3& v, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

class CarDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSystem();
        // The log lives in this test's own temporary folder, so LogLines sees only lines written
        // during this test.
        OpenLog(logPath.c_str());
    }
    void TearDown() override { CloseLog(); }

    [[nodiscard]] std::vector<std::string> LogLines() const { return test::ReadLines(logPath); }

    test::TempFolder folder;
    // Declared after folder, so folder exists before File builds this path; swapping the two
    // members would read an unconstructed folder.
    std::string logPath = folder.File("Orvo.log");
};

constexpr const char* kFullCarFile =
    "[View]\n"
    "AnchorOffsets = 0.1, 0.6, -1.2\n"
    "TargetOffsets = -0.25 0.5 1.75\n"
    "BonnetFovRads = 1.047198\n"
    "DriverFovRads = 1.308997\n";

TEST_F(CarDataTest, CarFileSwapsHeightIntoTheThirdAxisAndAnglesIntoDegrees)
{
    // The second and third values of each triple swap places: AnchorOffsets 0.1, 0.6, -1.2 becomes
    // offsetA (0.1, -1.2, 0.6). Radians become degrees: 1.047198 gives 60 and 1.308997 gives 75.
    // Commas and spaces both separate values.
    const CarRecord r = CarRecordFromText(kFullCarFile);
    EXPECT_EQ(r.constant, 5);
    ExpectVec(r.offsetA, 0.1f, -1.2f, 0.6f);
    ExpectVec(r.offsetB, -0.25f, 1.75f, 0.5f);
    EXPECT_NEAR(r.firstFieldOfView, 75.0f, 1e-4f);   // the second angle entry
    EXPECT_NEAR(r.secondFieldOfView, 60.0f, 1e-4f);  // the first angle entry
    EXPECT_EQ(r.complete, 1);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(CarDataTest, EachMissingEntryKeepsItsDefaultAndLogsOneLine)
{
    const CarRecord r = CarRecordFromText("[View]\nTargetOffsets = 1, 2, 3\nDriverFovRads = 1.308997\n");
    // With AnchorOffsets absent, offsetA keeps its default; with BonnetFovRads absent,
    // secondFieldOfView keeps 75. The record still counts as complete.
    ExpectVec(r.offsetA, 0.0f, -1.188537f, 0.607334f);
    ExpectVec(r.offsetB, 1.0f, 3.0f, 2.0f);
    EXPECT_FLOAT_EQ(r.secondFieldOfView, 75.0f);
    EXPECT_EQ(r.complete, 1);
    const auto lines = LogLines();
    // Exactly one log line per missing entry, in the order the entries are checked.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("AnchorOffsets"), std::string::npos);
    EXPECT_NE(lines[1].find("BonnetFovRads"), std::string::npos);
}

TEST_F(CarDataTest, UnusableValuesKeepTheDefaults)
{
    struct Case {
        const char* anchor;
        const char* angle;
    };
    // Every case is refused: a wrong number of values, non-numeric text, nan, a huge value, an
    // angle of zero or below, an angle of 3.2, trailing text after a number, a doubled comma and
    // empty text.
    const Case cases[] = {
        {"1, 2", "0"},
        {"1, 2, 3, 4", "-1.0"},
        {"a, b, c", "abc"},
        {"nan, 0, 0", "nan"},
        {"1e30, 0, 0", "3.2"},
        {"1,,2 3", "1.0 rad"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("[View]\nAnchorOffsets=") + c.anchor + "\nTargetOffsets=0,0,0\n" +
                                 "BonnetFovRads=" + c.angle + "\nDriverFovRads=" + c.angle + "\n";
        const CarRecord r = CarRecordFromText(text);
        ExpectVec(r.offsetA, kDefaults.offsetA.x, kDefaults.offsetA.y, kDefaults.offsetA.z);
        EXPECT_FLOAT_EQ(r.firstFieldOfView, 75.0f) << c.angle;
        EXPECT_FLOAT_EQ(r.secondFieldOfView, 75.0f) << c.angle;
    }
    // Each case logs three lines, one each for the anchor and the two angles, so seven cases give
    // 21.
    EXPECT_EQ(LogLines().size(), 3u * std::size(cases));
}

TEST_F(CarDataTest, CarListSectionIsCar0FollowedByTheIndex)
{
    const std::string list =
        "[Car03]\nIniFile=Cars\\three.ini\n[Car012]\nIniFile = Cars/twelve.ini\n[Car04]\nOther=x\n";
    // The section name is "Car0" followed by the decimal index, so index 12 gives "Car012", not
    // "Car12".
    EXPECT_EQ(CarListSection(3), "Car03");
    EXPECT_EQ(CarFileInList(list, 3), "Cars\\three.ini");
    EXPECT_EQ(CarFileInList(list, 12), "Cars/twelve.ini");
    // A section without IniFile and a missing section both give an empty string.
    EXPECT_EQ(CarFileInList(list, 4), "");
    EXPECT_EQ(CarFileInList(list, 5), "");
    // Leading bytes before the first section, and lower-case section and key names, still match.
    EXPECT_EQ(CarFileInList("\xEF\xBB\xBF[car03]\ninifile=x.ini\n", 3), "x.ini");
}

TEST_F(CarDataTest, FetchReadsTheCarFileTheListNamesRelativeToTheHostFolder)
{
    std::filesystem::create_directories(folder.File("Cars"));
    test::WriteText(folder.File("Cars/Cars.ini"), "[Car01]\nIniFile=Cars\\rally.ini\n[Car02]\nIniFile=Cars\\gone.ini\n");
    test::WriteText(folder.File("Cars/rally.ini"), kFullCarFile);

    // The list sits at Cars/Cars.ini, but its entries resolve against the host folder, so
    // "Cars\rally.ini" finds host/Cars/rally.ini.
    const CarRecord r = FetchCarRecord(folder.Path(), 1);
    EXPECT_EQ(r.complete, 1);
    ExpectVec(r.offsetA, 0.1f, -1.2f, 0.6f);

    // A failed fetch gives complete 0 and leaves every field at its default.
    for (int32_t index : {0, 2}) {  // no section; a car file that is not there
        const CarRecord missing = FetchCarRecord(folder.Path(), index);
        EXPECT_EQ(missing.complete, 0);
        ExpectVec(missing.offsetA, kDefaults.offsetA.x, kDefaults.offsetA.y, kDefaults.offsetA.z);
        EXPECT_FLOAT_EQ(missing.firstFieldOfView, 75.0f);
    }
    EXPECT_EQ(FetchCarRecord(folder.File("nowhere"), 1).complete, 0);
}

TEST_F(CarDataTest, OnlyFilesInsideTheHostFolderAreNamed)
{
    const std::string host = folder.File("game");
    const char s = platform::kPathSeparator;
    struct Case {
        std::string entry;
        std::optional<std::string> path;
    };
    // Both separators are accepted and turned into the platform's separator. "." and ".." steps
    // are collapsed, and an absolute path is allowed only when it lies inside the host. Anything
    // else gives nullopt: climbing out, another folder, double-backslash server or pipe names, the
    // host itself, or a name ending in a separator.
    const Case cases[] = {
        {"Cars\\rally.ini", host + s + "Cars" + s + "rally.ini"},
        {"Cars/../Cars/./rally.ini", host + s + "Cars" + s + "rally.ini"},
        {host + s + "Cars" + s + "rally.ini", host + s + "Cars" + s + "rally.ini"},
        {"..\\..\\..\\etc\\passwd", std::nullopt},
        {"Cars\\..\\..\\other\\rally.ini", std::nullopt},
        {folder.File("other") + s + "rally.ini", std::nullopt},
        {"\\\\server\\share\\rally.ini", std::nullopt},
        {"\\\\.\\pipe\\cars", std::nullopt},
        {".", std::nullopt},
        {"Cars\\..", std::nullopt},
        {"Cars\\rally\\", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CarFilePath(host, c.entry), c.path) << c.entry;
}

TEST_F(CarDataTest, CarFilesOutsideTheHostFolderOrNotPlainFilesAreRefusedAndLogged)
{
    // A real car file outside the game's folder, and a folder where a file should be.
    const std::string host = folder.File("game");
    std::filesystem::create_directories(host + "/Cars/folder.ini");
    std::filesystem::create_directories(folder.File("other"));
    test::WriteText(folder.File("other/rally.ini"), kFullCarFile);
    test::WriteText(host + "/Cars/Cars.ini", "[Car01]\nIniFile=..\\other\\rally.ini\n"
                                             "[Car02]\nIniFile=" + folder.File("other/rally.ini") + "\n"
                                             "[Car03]\nIniFile=Cars\\folder.ini\n");
    // Three refusals: climbing out of the host, an absolute path elsewhere, and a folder named
    // like a file. Each must log exactly one line, and that line must not contain "camera points
    // from".
    for (int32_t car : {1, 2, 3}) {
        const size_t linesBefore = LogLines().size();
        EXPECT_EQ(FetchCarRecord(host, car).complete, 0) << car;
        ASSERT_EQ(LogLines().size(), linesBefore + 1) << car;
        EXPECT_EQ(LogLines().back().find("camera points from"), std::string::npos) << LogLines().back();
    }
}

#ifndef _WIN32
TEST_F(CarDataTest, APipeNamedAsACarFileIsRefusedWithoutWaitingForAWriter)
{
    const std::string host = folder.File("game");
    std::filesystem::create_directories(host + "/Cars");
    const std::string pipe = host + "/Cars/pipe.ini";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    test::WriteText(host + "/Cars/Cars.ini", "[Car01]\nIniFile=Cars\\pipe.ini\n");
    // Opening a pipe for reading blocks until a writer appears, so the fetch runs on its own
    // thread and the test waits at most 10 seconds.
    auto fetch = std::async(std::launch::async, [&] { return FetchCarRecord(host, 1); });
    if (fetch.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // A writer lets the stuck read finish, so the test can end.
        const int writer = open(pipe.c_str(), O_WRONLY);
        close(writer);
        FAIL() << "the game thread would wait on the pipe for good";
    }
    EXPECT_EQ(fetch.get().complete, 0);
    EXPECT_NE(LogLines().back().find("not a plain file"), std::string::npos) << LogLines().back();
}
#else
TEST_F(CarDataTest, ADeviceNamedAsACarFileIsRefused)
{
    const std::string host = folder.File("game");
    std::filesystem::create_directories(host + "/Cars");
    // Device names are refused whether bare or given a folder and an extension.
    for (const char* device : {"NUL", "Cars\\con.ini", "COM1"}) {
        test::WriteText(host + "/Cars/Cars.ini", std::string("[Car01]\nIniFile=") + device + "\n");
        EXPECT_EQ(FetchCarRecord(host, 1).complete, 0) << device;
        EXPECT_NE(LogLines().back().find("not a plain file"), std::string::npos) << LogLines().back();
    }
}
#endif

TEST_F(CarDataTest, ShippedCarFilesOfTheReplacementHostReadComplete)
{
    for (int32_t index : {0, 1, 2}) {
        // Reads the car files shipped with the replacement host's source tree; each must be
        // complete and give a first field of view strictly between 30 and 100 degrees.
        const CarRecord r = FetchCarRecord(ORVO_SIM_SOURCE_DIR, index);
        EXPECT_EQ(r.complete, 1) << index;
        EXPECT_GT(r.firstFieldOfView, 30.0f);
        EXPECT_LT(r.firstFieldOfView, 100.0f);
    }
    // One car keeps the standard anchor, the only missing entry among them.
    size_t missing = 0;
    // Across the three cars, exactly one "has no" line may appear.
    for (const std::string& line : LogLines()) missing += line.find("has no") != std::string::npos;
    EXPECT_EQ(missing, 1u);
}

}  // namespace
}  // namespace orvo
