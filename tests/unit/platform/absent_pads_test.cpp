/*
 * Checks AbsentPads, which says for each pad slot whether to ask for its state. After an absent
 * answer the slot waits kRetryMs: answered at 5000, it is not asked at 5999 and is asked again at
 * 6000. A connected slot is asked every time, and slot 4 is not asked at all. The wait survives
 * the tick count wrapping, and DevicesChanged ends every wait.
 */
#include <gtest/gtest.h>

#include "platform/absent_pads.h"

namespace orvo::platform {
namespace {

TEST(AbsentPads, AnAbsentSlotWaitsASecondAndAConnectedOneNever)
{
    AbsentPads pads;
    EXPECT_TRUE(pads.ShouldAsk(0, 0)) << "never asked";
    pads.Answered(0, false, 5000);
    pads.Answered(1, true, 5000);
    struct Case {
        uint32_t slot, now;
        bool ask;
    };
    const Case cases[] = {
        {0, 5000, false}, {0, 5999, false}, {0, 6000, true}, {1, 5000, true}, {1, 5001, true}, {2, 5000, true},
        {4, 9000, false},  // no such slot
    };
    for (const Case& c : cases) EXPECT_EQ(pads.ShouldAsk(c.slot, c.now), c.ask) << c.slot << " at " << c.now;

    pads.Answered(0, true, 6000);
    EXPECT_TRUE(pads.ShouldAsk(0, 6001)) << "plugged in: asked every frame";
}

TEST(AbsentPads, TheTickCountWrappingAroundKeepsThePause)
{
    AbsentPads pads;
    pads.Answered(3, false, 0xFFFFFF00u);
    // From 0xFFFFFF00 to 0x10 is 0x110 = 272 ms across the wrap, less than kRetryMs, so the slot
    // still waits.
    EXPECT_FALSE(pads.ShouldAsk(3, 0x10u));
    EXPECT_TRUE(pads.ShouldAsk(3, 0xFFFFFF00u + AbsentPads::kRetryMs));
}

TEST(AbsentPads, ADeviceChangeAsksAbsentSlotsAtOnce)
{
    AbsentPads pads;
    pads.Answered(0, false, 100);
    pads.Answered(2, false, 100);
    pads.DevicesChanged();
    EXPECT_TRUE(pads.ShouldAsk(0, 101));
    EXPECT_TRUE(pads.ShouldAsk(2, 101));
    pads.Answered(0, false, 101);
    EXPECT_FALSE(pads.ShouldAsk(0, 102)) << "still absent: the pause starts again";
}

}  // namespace
}  // namespace orvo::platform
