// Runs in a process of its own: start-up must read the settings file written here.
// The plug-in's page in the host menu, driven through the real Orvo.dll's slots 2 and 4 with the
// host game object that records what the page asks of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "front_end_expected_calls.h"
#include "session.h"

namespace orvo {
namespace {

TEST(FrontEndPageInHost, TheHostGameReceivesThePageCallsInOrder)
{
    const std::string settingsFile = sim::HostFolder() + "\\Plugins\\Orvo\\settings.ini";
    {
        std::ofstream out(settingsFile, std::ios::binary | std::ios::trunc);
        out << "settingsVersion = 1.0.4\n[General]\npluginEnabled = 1\n[FreeCameraMouse]\nfreeCamMode = 2\n";
    }
    test::Session& s = test::StartedSession();
    ASSERT_NE(s.plugin, nullptr);
    // Later processes start from the defaults again.
    std::remove(settingsFile.c_str());

    s.plugin->slots->drawFrontEndPage(s.plugin);
    EXPECT_EQ(test::Describe(s.game.calls), test::Describe(test::ExpectedPageCalls(0, "On", "XBOX", "1.0.0.0")));

    // Down to the scheme row, then right from XBOX wraps to Legacy; the slot returns the scheme.
    EXPECT_EQ(s.plugin->slots->handleFrontEndInput(s.plugin, 0, 0, 1, 0, 0, 0), 2);
    EXPECT_EQ(s.plugin->slots->handleFrontEndInput(s.plugin, 0, 0, 0, 0, 1, 0), 0);
    s.game.calls.clear();
    s.plugin->slots->drawFrontEndPage(s.plugin);
    EXPECT_EQ(test::Describe(s.game.calls), test::Describe(test::ExpectedPageCalls(1, "On", "Legacy", "1.0.0.0")));
}

}  // namespace
}  // namespace orvo
