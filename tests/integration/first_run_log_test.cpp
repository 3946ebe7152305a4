// A player's first session with the real Orvo.dll, read through its log: the plug-in folder
// holds only what the release ships, and the log of an earlier session sits where the new one
// goes. The log must read as a first run (nothing in it looks like trouble), say what it read
// and made, and keep the earlier log beside it. Runs in a process of its own: it empties the
// plug-in folder before the plug-in loads.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "d3d_window.h"
#include "session.h"

namespace orvo {
namespace {

// A line reads like an error when it holds a word a player scans a log for when something
// went wrong. Matched without regard to case, anywhere in the line.
const char* const kTroubleWords[] = {"error",  "fail",    "cannot",     "can't",   "could not", "not read",
                                     "unreadable", "missing", "damaged", "invalid", "wrong",     "unusable",
                                     "not found",  "no such", "not connected", "refused", "skipped", "stopped"};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string PluginFolder() { return sim::HostFolder() + "\\Plugins\\Orvo"; }

// As a fresh install leaves it: only the shipped data folder, and an earlier session's log.
void PrepareFirstSession()
{
    for (const char* file : {"settings.ini", "hotkeys.toml", "camera_presets.dat", "logs\\Orvo.previous.log"})
        DeleteFileA((PluginFolder() + "\\" + file).c_str());
    CreateDirectoryA((PluginFolder() + "\\logs").c_str(), nullptr);
    std::ofstream(PluginFolder() + "\\logs\\Orvo.log") << "08:00:00 the session before\n";
}

void Key(void* window, UINT key)
{
    SendMessageA(static_cast<HWND>(window), WM_KEYDOWN, key, 1);
    SendMessageA(static_cast<HWND>(window), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
}

bool Has(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(FirstRun, TheLogReadsAsAFirstRunAndKeepsTheEarlierOne)
{
    PrepareFirstSession();
    static sim::D3DWindow& window = *new sim::D3DWindow(1280, 720);
    ASSERT_TRUE(window.Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
    test::Session& s = test::TheSession();
    window.PlantInto(s.host);
    test::StartedSession();
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) window.Frame([&s] { s.code.RunFrame(); }, {}, false);
    };

    // The game's menu, a stage, the free camera on and off again, back to the menu.
    for (int mode : {3, 13, 10, 8}) {
        s.code.StoreGameMode(mode);
        frames(2);
    }
    Key(window.Window(), VK_F9);
    frames(2);
    Key(window.Window(), VK_F9);
    frames(2);
    for (int mode : {5, 3}) {
        s.code.StoreGameMode(mode);
        frames(2);
    }

    const std::vector<std::string> lines = test::LogLines();
    ASSERT_GE(lines.size(), 3u);
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.size() > 9 && line[2] == ':' && line[5] == ':' && line[8] == ' ') << line;
        for (const char* word : kTroubleWords)
            EXPECT_EQ(Lower(line).find(word), std::string::npos) << "reads like an error: " << line;
    }
    EXPECT_NE(lines[0].find("Orvo 1.0.0.0 is running"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].substr(9, 5), "Date ") << lines[1];
    EXPECT_EQ(lines[1].size(), 9u + 5u + 10u) << "YYYY-MM-DD: " << lines[1];

    // Every file start-up reads or makes has its line, and what the player did has its own.
    for (const char* expected :
         {"The previous run's log is kept as", "No settings file yet", "Texts read from", "No hotkey file yet",
          "No saved views yet", "Picture read from", "Background sounds found in", "Game mode: in the game's menu",
          "Game mode: preparing the run", "Game mode: loading the stage", "Game mode: driving the stage",
          "Entering the stage", "Camera system switched on", "Camera: Free camera", "Camera system switched off",
          "Game mode: leaving the run", "Leaving the stage"})
        EXPECT_TRUE(Has(lines, expected)) << "no line with: " << expected;

    std::ifstream previous(PluginFolder() + "\\logs\\Orvo.previous.log");
    std::string kept;
    std::getline(previous, kept);
    EXPECT_EQ(kept, "08:00:00 the session before");
}

}  // namespace
}  // namespace orvo
