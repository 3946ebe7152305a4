/*
 * Tests how InputState turns gamepad readings into dispatcher codes. A press made while the right
 * shoulder is held is delivered as the shoulder variant of the code, and a plain press as the
 * plain code; each fires on release. Frame sets the fake pad's buttons and runs one Update with
 * the live settings, so each call is one polled frame. The last test checks GamepadStateFrom's
 * mapping of button bits and axes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_state.h"
#include "input/key_codes.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"

namespace orvo {
namespace {

// XInput's button bits.
constexpr uint16_t kUp = 0x0001, kLeft = 0x0004, kLeftShoulder = 0x0100, kRightShoulder = 0x0200;
constexpr uint16_t kA = 0x1000;

class GamepadInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSystem();
        LiveSettings() = DefaultSettings();
        input.dispatcher.SetEnabled(true);
        for (uint32_t code : {PadA, PadShoulderA, PadDpadUp, PadDpadLeft})
            input.dispatcher.Register(code, {}, InputContext::InGame, 0, [this, code] { fired.push_back(code); }, 0, 0);
        fake::Input().padConnected = true;
    }

    void Frame(uint16_t buttons)
    {
        fake::Input().pad.buttons = buttons;
        input.Update(LiveSettings());
    }

    InputState input;
    std::vector<uint32_t> fired;
};

TEST_F(GamepadInputTest, RightShoulderChordFiresTheShoulderCodeOnly)
{
    // Both codes go down when A is pressed, but only the shoulder variant gets the release, which
    // leaves PadA reading as down.
    Frame(kRightShoulder);
    Frame(kRightShoulder | kA);
    Frame(kRightShoulder);
    Frame(0);
    EXPECT_EQ(fired, std::vector<uint32_t>{PadShoulderA});
    EXPECT_TRUE(input.dispatcher.IsDown(PadA)) << "its release was not delivered";
}

TEST_F(GamepadInputTest, APlainPressFiresThePlainCodeAndLeavesTheShoulderCodeDown)
{
    Frame(kA);
    Frame(0);
    EXPECT_EQ(fired, std::vector<uint32_t>{PadA});
    EXPECT_TRUE(input.dispatcher.IsDown(PadShoulderA));
    // The stale PadShoulderA press from the plain frame is cleared by this chord's release, which
    // fires it.
    Frame(kRightShoulder | kA);
    Frame(kRightShoulder);
    EXPECT_EQ(fired, (std::vector<uint32_t>{PadA, PadShoulderA})) << "a later chord release delivers it";
}

TEST_F(GamepadInputTest, DpadUpNeedsNoShoulderButLeftAlwaysReleases)
{
    // With the left shoulder held, releasing up and left fires only PadDpadLeft.
    Frame(kLeftShoulder | kUp | kLeft);
    Frame(kLeftShoulder);
    EXPECT_EQ(fired, std::vector<uint32_t>{PadDpadLeft});
}

TEST_F(GamepadInputTest, NoControllerReadsZeroAndProducesNoRelease)
{
    // While connected, the readings pass through unchanged. Once disconnected, every field reads
    // 0, the previous state included, so the held A never yields a release edge.
    fake::Input().pad.leftThumbX = 1200;
    fake::Input().pad.rightTrigger = 200;
    Frame(kA);
    EXPECT_EQ(input.gamepad.a, 1);
    EXPECT_EQ(input.gamepad.leftThumbX, 1200);
    fake::Input().padConnected = false;
    for (int frame = 0; frame < 3; ++frame) {
        Frame(kA);
        EXPECT_EQ(input.gamepad.a, 0);
        EXPECT_EQ(input.gamepad.leftThumbX, 0);
        EXPECT_EQ(input.gamepad.rightTrigger, 0);
        EXPECT_EQ(input.previousGamepad.a, 0);
    }
    EXPECT_TRUE(fired.empty());
}

TEST_F(GamepadInputTest, PollsThePadChosenInTheSettings)
{
    // padPolls records the index passed at each poll, here the one taken from the settings.
    LiveSettings().gamepadIndex = 2;
    Frame(0);
    EXPECT_EQ(fake::Input().padPolls, std::vector<uint32_t>{2});
}

TEST(GamepadState, ButtonBitsAndAxesLandInTheirFields)
{
    struct Case {
        uint16_t mask;
        // A pointer to member lets one loop test every button field.
        uint8_t GamepadState::*field;
    };
    const Case cases[] = {
        {0x1000, &GamepadState::a},          {0x2000, &GamepadState::b},
        {0x4000, &GamepadState::x},          {0x8000, &GamepadState::y},
        {0x0100, &GamepadState::leftShoulder}, {0x0200, &GamepadState::rightShoulder},
        {0x0020, &GamepadState::back},       {0x0010, &GamepadState::start},
        {0x0001, &GamepadState::dpadUp},     {0x0002, &GamepadState::dpadDown},
        {0x0004, &GamepadState::dpadLeft},   {0x0008, &GamepadState::dpadRight},
        {0x0040, &GamepadState::leftThumb},  {0x0080, &GamepadState::rightThumb},
    };
    for (const Case& c : cases) {
        platform::PadReading r;
        r.buttons = c.mask;
        const GamepadState s = GamepadStateFrom(r);
        int set = 0;
        // Summing all fields checks that each mask sets its own field and no other.
        for (const Case& other : cases) set += s.*other.field;
        EXPECT_EQ(s.*c.field, 1) << std::hex << c.mask;
        EXPECT_EQ(set, 1) << std::hex << c.mask;
    }
    platform::PadReading r;
    r.leftTrigger = 7;
    r.rightTrigger = 255;
    // The int16 and uint8 extremes must come through unchanged.
    r.leftThumbX = -32768;
    r.leftThumbY = 1;
    r.rightThumbX = 32767;
    r.rightThumbY = -5;
    const GamepadState s = GamepadStateFrom(r);
    EXPECT_EQ(s.leftTrigger, 7);
    EXPECT_EQ(s.rightTrigger, 255);
    EXPECT_EQ(s.leftThumbX, -32768);
    EXPECT_EQ(s.leftThumbY, 1);
    EXPECT_EQ(s.rightThumbX, 32767);
    EXPECT_EQ(s.rightThumbY, -5);
}

}  // namespace
}  // namespace orvo
