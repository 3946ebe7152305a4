// The real Orvo.dll inside the replacement host, called through its MSVC-style slot table.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "plugin_loader.h"
#include "recording_host_game.h"
#include "sim_host.h"

namespace orvo {
namespace {

std::vector<std::string> LogLines()
{
    std::vector<std::string> lines;
    std::ifstream in(sim::HostFolder() + "\\Plugins\\Orvo\\logs\\Orvo.log");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool IsTimePrefix(const std::string& line)
{
    // "HH:mm:ss "
    if (line.size() < 9) return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (line[i] < '0' || line[i] > '9') return false;
    return line[2] == ':' && line[5] == ':' && line[8] == ' ';
}

TEST(PluginLifecycle, FactoryNameAndShutdownThroughTheSlotTable)
{
    static sim::SimHost host;
    sim::RecordingHostGame game;
    sim::RecordingHostGame otherGame;
    const sim::LoadedPlugin library = sim::LoadPluginLibrary();
    ASSERT_NE(library.module, nullptr);
    ASSERT_NE(library.create, nullptr);

    HostPluginInterface* plugin = library.create(&game);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(library.create(&otherGame), plugin) << "a second factory call returns the first object";

    const auto lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(IsTimePrefix(lines[0])) << lines[0];
    EXPECT_NE(lines[0].find("Orvo 1.0.0.0"), std::string::npos) << lines[0];

    host.Write<uint16_t>(host.Base() + 0x49380C, 0xBEEF);
    const char* name = plugin->slots->getName(plugin);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Orvo");
    EXPECT_EQ(host.Read<uint16_t>(host.Base() + 0x49380C), 0) << "start-up ran and reached the host";
    host.Write<uint16_t>(host.Base() + 0x49380C, 0xBEEF);
    EXPECT_STREQ(plugin->slots->getName(plugin), "Orvo");
    EXPECT_EQ(host.Read<uint16_t>(host.Base() + 0x49380C), 0xBEEF) << "start-up runs once";

    // The ignored slots return at once with the stack balanced.
    plugin->slots->slot3(plugin);
    plugin->slots->slot5(plugin, 1);
    plugin->slots->slot6(plugin, 1, 2, 3);
    plugin->slots->slot7(plugin, 1, 2, 3, 4);
    plugin->slots->slot8(plugin, 1, 2, 3);

    const size_t linesBefore = LogLines().size();
    EXPECT_EQ(plugin->slots->destroy(plugin, 1), plugin);
    // The log is closed: a later start-up step's log line would not be written.
    EXPECT_EQ(LogLines().size(), linesBefore);
}

}  // namespace
}  // namespace orvo
