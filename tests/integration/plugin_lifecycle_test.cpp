// The real Orvo.dll inside the replacement host, called through its MSVC-style slot table.
// Runs in a process of its own: it destroys the plug-in object.
#include <gtest/gtest.h>

#include "session.h"

namespace orvo {
namespace {

bool IsTimePrefix(const std::string& line)
{
    if (line.size() < 9) return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (line[i] < '0' || line[i] > '9') return false;
    return line[2] == ':' && line[5] == ':' && line[8] == ' ';
}

TEST(Lifecycle, FactoryNameAndShutdownThroughTheSlotTable)
{
    test::Session& s = test::TheSession();
    ASSERT_NE(s.library.module, nullptr);
    ASSERT_NE(s.plugin, nullptr);
    sim::RecordingHostGame otherGame;
    EXPECT_EQ(s.library.create(&otherGame), s.plugin) << "a second factory call returns the first object";

    const auto lines = test::LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(IsTimePrefix(lines[0])) << lines[0];
    EXPECT_NE(lines[0].find("Orvo 1.0.0.0"), std::string::npos) << lines[0];

    const uint32_t cleared = s.host.Base() + 0x49380C;
    EXPECT_EQ(s.code.Record().cameraCodeRuns, 0u);
    EXPECT_STREQ(s.plugin->slots->getName(s.plugin), "Orvo");
    EXPECT_EQ(s.host.Read<uint16_t>(cleared), 0) << "start-up ran and reached the host";
    s.host.Write<uint16_t>(cleared, 0xBEEF);
    EXPECT_STREQ(s.plugin->slots->getName(s.plugin), "Orvo");
    EXPECT_EQ(s.host.Read<uint16_t>(cleared), 0xBEEF) << "start-up runs once";

    // The ignored slots return at once with the stack balanced.
    s.plugin->slots->slot3(s.plugin);
    s.plugin->slots->slot5(s.plugin, 1);
    s.plugin->slots->slot6(s.plugin, 1, 2, 3);
    s.plugin->slots->slot7(s.plugin, 1, 2, 3, 4);
    s.plugin->slots->slot8(s.plugin, 1, 2, 3);

    s.code.StoreGameMode(4);
    EXPECT_TRUE(test::LogContains("Game mode 4"));
    const size_t linesBefore = test::LogLines().size();
    EXPECT_EQ(s.plugin->slots->destroy(s.plugin, 1), s.plugin);
    // The detours stay and keep calling in, but the log is closed.
    s.code.StoreGameMode(5);
    s.code.RunFrame();
    EXPECT_EQ(s.host.GameMode(), 5);
    EXPECT_EQ(test::LogLines().size(), linesBefore);
}

}  // namespace
}  // namespace orvo
