// The companion renderer appearing part-way through a session.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "host_contract/host_layout.h"
#include "host/patch_sites.h"
#include "session.h"

namespace orvo {
namespace {

namespace layout = host_layout;
namespace sites = patch_sites;

// Compares n bytes of live host memory at Base() plus offset with expected, turning the 32-bit sum
// into a pointer first.
bool BytesAre(const test::Session& s, uint32_t offset, const uint8_t* expected, size_t n)
{
    return std::memcmp(reinterpret_cast<const void*>(static_cast<uintptr_t>(s.host.Base() + offset)), expected, n) == 0;
}

TEST(Companion, RestorePatchesOnceItIsLoadedAndStageDetection)
{
    test::Session& s = test::StartedSession();
    const uint8_t restoredB[] = {0x8B, 0x06, 0x83, 0xF8, 0x0D};
    const uint8_t restoredA[] = {0xF3, 0x0F, 0x11, 0x40, 0x20, 0x8B, 0x0E};

    // Storing mode 13 before the module is loaded must leave the restore site unchanged.
    s.code.StoreGameMode(13);
    EXPECT_FALSE(BytesAre(s, sites::kCompanionRestoreB, restoredB, 5)) << "nothing to restore without the module";

    // Loading the module is what lets the next mode-13 store restore both sites.
    HMODULE module = LoadLibraryA("hvk_rx.dll");
    ASSERT_NE(module, nullptr);
    s.code.StoreGameMode(13);
    EXPECT_TRUE(BytesAre(s, sites::kCompanionRestoreA, restoredA, sizeof restoredA));
    EXPECT_TRUE(BytesAre(s, sites::kCompanionRestoreB, restoredB, 5));

    // Putting 0xCC over a restored byte and storing mode 13 again shows that the restore does not
    // run a second time.
    s.host.Write<uint8_t>(s.host.Base() + sites::kCompanionRestoreB, 0xCC);
    s.code.StoreGameMode(13);
    EXPECT_EQ(s.host.Read<uint8_t>(s.host.Base() + sites::kCompanionRestoreB), 0xCC) << "once per process";

    // The flags sit at offsets from the module's load address, cut to 32 bits to match the host's
    // addressing.
    const uint32_t base = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(module));
    // With stage value 41 and only flag A set, mode 10 must not log activation; setting flag B as
    // well makes it log.
    s.host.Write<int32_t>(s.host.Objects().gameModeBlock + layout::kCompanionStageValue, 41);
    s.host.Write<uint8_t>(base + layout::kCompanionFlagA, 1);
    s.code.StoreGameMode(10);
    EXPECT_FALSE(test::LogContains("Companion renderer active")) << "one flag alone is not enough";
    s.host.Write<uint8_t>(base + layout::kCompanionFlagB, 1);
    s.code.StoreGameMode(10);
    EXPECT_TRUE(test::LogContains("Companion renderer active"));
}

}  // namespace
}  // namespace orvo
