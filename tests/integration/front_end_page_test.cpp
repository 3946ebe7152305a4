// The plug-in's page in the host menu, driven through the real Orvo.dll's slots 2 and 4 with a
// host game object that records what the page asks of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "front_end_expected_calls.h"
#include "plugin_loader.h"
#include "recording_host_game.h"

namespace orvo {
namespace {

TEST(FrontEndPageInHost, TheHostGameReceivesThePageCallsInOrder)
{
    const std::string settingsFile = sim::HostFolder() + "\\Plugins\\Orvo\\settings.ini";
    {
        std::ofstream out(settingsFile, std::ios::binary | std::ios::trunc);
        out << "settingsVersion = 1.0.4\n[General]\npluginEnabled = 1\n[FreeCameraMouse]\nfreeCamMode = 2\n";
    }
    sim::RecordingHostGame game;
    const sim::LoadedPlugin library = sim::LoadPluginLibrary();
    ASSERT_NE(library.create, nullptr);
    HostPluginInterface* plugin = library.create(&game);
    ASSERT_NE(plugin, nullptr);
    ASSERT_STREQ(plugin->slots->getName(plugin), "Orvo");

    plugin->slots->drawFrontEndPage(plugin);
    EXPECT_EQ(test::Describe(game.calls), test::Describe(test::ExpectedPageCalls(0, "On", "XBOX", "1.0.0.0")));

    // Down to the scheme row, then right from XBOX wraps to Legacy; the slot returns the scheme.
    EXPECT_EQ(plugin->slots->handleFrontEndInput(plugin, 0, 0, 1, 0, 0, 0), 2);
    EXPECT_EQ(plugin->slots->handleFrontEndInput(plugin, 0, 0, 0, 0, 1, 0), 0);
    game.calls.clear();
    plugin->slots->drawFrontEndPage(plugin);
    EXPECT_EQ(test::Describe(game.calls), test::Describe(test::ExpectedPageCalls(1, "On", "Legacy", "1.0.0.0")));

    // Back to where the page started, for whoever uses the plug-in next in this process.
    EXPECT_EQ(plugin->slots->handleFrontEndInput(plugin, 0, 0, 0, 1, 0, 0), 2);
    EXPECT_EQ(plugin->slots->handleFrontEndInput(plugin, 0, 1, 0, 0, 0, 0), 2);
    plugin->slots->destroy(plugin, 1);
    std::remove(settingsFile.c_str());
}

}  // namespace
}  // namespace orvo
