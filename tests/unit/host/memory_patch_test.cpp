/*
 * Tests the low-level patch helpers. Hex text is parsed into a fixed-capacity byte buffer, and hex
 * patches and raw bytes are written through the process writer and read back to detect refused or
 * silent writes. Near jumps and calls are encoded with a 32-bit displacement counted from the end
 * of their 5-byte instruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/memory_patch.h"
#include "platform/fake/fake_platform.h"

namespace orvo {
namespace {

struct HexCase {
    const char* text;
    std::vector<uint8_t> bytes;
};

TEST(HexPatchTest, Rules)
{
    // Digits pair into bytes in either letter case, and a trailing odd digit is dropped. A non-hex
    // character reads as 0, so "G1" gives 0x01 and "1-" gives 0x10. Empty text gives no bytes.
    const HexCase cases[] = {
        {"909090", {0x90, 0x90, 0x90}},
        {"8B0683F80D", {0x8B, 0x06, 0x83, 0xF8, 0x0D}},
        {"abCDef", {0xAB, 0xCD, 0xEF}},
        {"ABC", {0xAB}},        // the unpaired last digit is ignored
        {"G1", {0x01}},         // a non-hex digit counts as 0
        {"1-", {0x10}},
        {"", {}},
    };
    for (const HexCase& c : cases) {
        const HexPatch patch = ParseHexPatch(c.text);
        EXPECT_EQ(std::vector<uint8_t>(patch.bytes.begin(), patch.bytes.begin() + patch.length), c.bytes) << c.text;
    }
}

TEST(HexPatchTest, LongTextIsCutAt64Bytes)
{
    std::string text;
    // 70 pairs would give 70 bytes, more than kHexPatchCapacity (64), so parsing stops at capacity
    // and the last byte kept is still 0xA5.
    for (int i = 0; i < 70; ++i) text += "A5";
    const HexPatch patch = ParseHexPatch(text);
    EXPECT_EQ(patch.length, kHexPatchCapacity);
    EXPECT_EQ(patch.bytes.back(), 0xA5);
}

TEST(HexPatchTest, WritesThroughTheProcessWriterAndRefusesEmptyText)
{
    fake::ResetSystem();
    uint8_t target[4] = {};
    EXPECT_EQ(WriteHexPatch(reinterpret_cast<uintptr_t>(target), "DEADBEEF"), PatchStatus::Written);
    EXPECT_EQ(target[0], 0xDE);
    EXPECT_EQ(target[3], 0xEF);
    // Empty text returns NoTarget without writing, so the count stays at the single write for
    // DEADBEEF.
    EXPECT_EQ(WriteHexPatch(reinterpret_cast<uintptr_t>(target), ""), PatchStatus::NoTarget);
    EXPECT_EQ(fake::System().memoryWrites.size(), 1u);
    fake::System().memoryWritesFail = true;
    // With protection refused, the write fails before any byte lands, so target[0] keeps 0xDE.
    EXPECT_EQ(WriteHexPatch(reinterpret_cast<uintptr_t>(target), "00"), PatchStatus::ProtectionRefused);
    EXPECT_EQ(target[0], 0xDE) << "a refused write leaves the host's bytes";
}

TEST(WriteProcessBytesTest, EveryWriteIsReadBack)
{
    struct Case {
        const char* name;
        int refusedAfter;  // -1: the write is not refused
        bool silent;
        PatchStatus status;
        uint8_t first, last;
    };
    const Case cases[] = {
        {"written", -1, false, PatchStatus::Written, 0x11, 0x44},
        {"refused part-way", 2, false, PatchStatus::WriteRefused, 0x11, 0x00},
        {"refused at once", 0, false, PatchStatus::WriteRefused, 0x00, 0x00},
        {"reported done, nothing landed", -1, true, PatchStatus::ReadBackDiffers, 0x00, 0x00},
    };
    const uint8_t bytes[4] = {0x11, 0x22, 0x33, 0x44};
    for (const Case& c : cases) {
        fake::ResetSystem();
        // refusedAfter of 0 or more refuses write 0 after that many bytes, while -1 lets it
        // through. At 2, 0x11 and 0x22 land, so target[0] is 0x11 and target[3] stays 0.
        fake::System().refusedWriteIndex = c.refusedAfter >= 0 ? 0 : -1;
        fake::System().refusedAfterBytes = c.refusedAfter >= 0 ? static_cast<size_t>(c.refusedAfter) : 0;
        fake::System().silentWriteIndex = c.silent ? 0 : -1;
        uint8_t target[4] = {};
        EXPECT_EQ(WriteProcessBytes(reinterpret_cast<uintptr_t>(target), bytes, 4), c.status) << c.name;
        EXPECT_EQ(target[0], c.first) << c.name;
        EXPECT_EQ(target[3], c.last) << c.name;
        EXPECT_STRNE(PatchStatusText(c.status), "") << c.name;
    }
}

TEST(NearBranchTest, DisplacementIsRelativeToTheNextInstruction)
{
    struct Case {
        uint32_t site, target;
        std::vector<uint8_t> bytes;
    };
    // Displacement = target - (site + 5). 0x40E89B - 0x40E89B = 0. 0x10000000 - 0x40E89B =
    // 0x0FBF1765, stored as 65 17 BF 0F. 0x400000 - 0x500005 = -0x100005, or 0xFFEFFFFB, stored as
    // FB FF EF FF.
    const Case cases[] = {
        {0x40E896, 0x40E89B, {0xE9, 0x00, 0x00, 0x00, 0x00}},
        {0x40E896, 0x10000000, {0xE9, 0x65, 0x17, 0xBF, 0x0F}},
        {0x500000, 0x400000, {0xE9, 0xFB, 0xFF, 0xEF, 0xFF}},
    };
    for (const Case& c : cases) {
        const NearBranch jump = EncodeNearJump(c.site, c.target);
        EXPECT_EQ(std::vector<uint8_t>(jump.bytes.begin(), jump.bytes.end()), c.bytes);
        EXPECT_EQ(NearBranchTarget(c.site, jump.bytes.data()), c.target);
        // Only the first byte of the call encoding is checked: 0xE8 where the jump has 0xE9.
        EXPECT_EQ(EncodeNearCall(c.site, c.target).bytes[0], 0xE8);
    }
}

}  // namespace
}  // namespace orvo
