/*
 * Tests HotkeyDispatcher matching and firing. A binding fires on key release when the modifiers
 * held at that moment equal its own and its context is the current one; the first binding
 * registered with an action wins. Register takes the key, the modifiers, the context, a repeat
 * flag, the action, the repeat interval and the repeat delay, with times in the fake clock's
 * milliseconds. Play feeds press and release steps, and HoldAndCollect drives FireRepeats in 10 ms
 * frames to time repeats.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "input/hotkey_dispatcher.h"
#include "input/input_state.h"
#include "input/key_codes.h"
#include "input/window_messages.h"
#include "log_capture.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"

namespace orvo {
namespace {

constexpr uint32_t kKeyA = 'A';

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSystem();
        LiveSettings() = DefaultSettings();
        d.SetEnabled(true);
    }

    std::function<void()> Record(std::string what)
    {
        return [this, what] { fired.push_back(what); };
    }

    // "S+" presses Shift, "A-" releases A; C is Ctrl.
    void Play(const std::string& steps)
    {
        std::istringstream in(steps);
        for (std::string step; in >> step;) {
            // Only the first character picks the key and the second the direction; any letter
            // other than S or C means A.
            const uint32_t key = step[0] == 'S' ? vk::kShift : step[0] == 'C' ? vk::kControl : kKeyA;
            if (step[1] == '+')
                d.KeyDown(key);
            else
                d.KeyUp(key);
        }
    }

    HotkeyDispatcher d;
    std::vector<std::string> fired;
};

// The switch is the owner's setting, read at each key: unbound, or off, nothing is logged.
TEST_F(DispatcherTest, FiredKeysAreLoggedOnlyWhileTheBoundSwitchIsOn)
{
    const test::LogCapture log;
    d.Register(kKeyA, {}, InputContext::InGame, 0, Record("plain"), 0, 0);
    // The switch is unbound for the first press, on for the second and off for the third, so three
    // firings give one log line.
    uint8_t logSwitch = 1;
    Play("A+ A-");
    d.logFiredKeys = &logSwitch;
    Play("A+ A-");
    logSwitch = 0;
    Play("A+ A-");
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(log.Lines().size(), 1u);
    // 0x41 is the key code of A.
    EXPECT_TRUE(log.Mentions("Hotkey 0x41"));
}

TEST_F(DispatcherTest, ModifiersAreComparedExactlyAtRelease)
{
    d.Register(kKeyA, {1, 0, 0}, InputContext::InGame, 0, Record("shift"), 0, 0);
    d.Register(kKeyA, {0, 0, 0}, InputContext::InGame, 0, Record("plain"), 0, 0);
    d.Register(kKeyA, {0, 1, 0}, InputContext::InGame, 0, Record("ctrl"), 0, 0);
    struct Case {
        const char* steps;
        std::vector<std::string> fired;
    };
    const Case cases[] = {
        {"A+ A-", {"plain"}},
        {"S+ A+ A- S-", {"shift"}},
        {"S+ A+ S- A-", {"plain"}},           // Shift let go first
        {"A+ S+ A- S-", {"shift"}},           // modifiers count at release, not at press
        {"C+ S+ A+ A- S- C-", {}},            // no Ctrl+Shift binding
        {"A- A+ A+ A+ A-", {"plain"}},        // an unseen release and repeated presses
    };
    // Only fired is cleared between cases; the dispatcher's state carries over, so each sequence
    // releases every key it presses.
    for (const Case& c : cases) {
        fired.clear();
        Play(c.steps);
        EXPECT_EQ(fired, c.fired) << c.steps;
    }
}

TEST_F(DispatcherTest, FirstMatchingBindingWithAnActionWinsInTheCurrentContextOnly)
{
    // A binding with a null action does not claim the key, so the next InGame binding fires. In
    // FrontEnd no binding matches and nothing fires.
    d.Register(kKeyA, {}, InputContext::InGame, 0, nullptr, 0, 0);
    d.Register(kKeyA, {}, InputContext::InGame, 0, Record("first"), 0, 0);
    d.Register(kKeyA, {}, InputContext::InGame, 0, Record("second"), 0, 0);
    d.Register(kKeyA, {}, InputContext::Tutorial, 0, Record("tutorial"), 0, 0);
    Play("A+ A-");
    d.context = InputContext::Tutorial;
    Play("A+ A-");
    d.context = InputContext::FrontEnd;
    Play("A+ A-");
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "tutorial"}));
}

TEST_F(DispatcherTest, AltBindingsNeverFireThroughTheWindow)
{
    InputState input;
    input.dispatcher.SetEnabled(true);
    input.dispatcher.Register(kKeyA, {0, 0, 1}, InputContext::InGame, 0, Record("alt"), 0, 0);
    input.dispatcher.Register(kKeyA, {0, 0, 0}, InputContext::InGame, 0, Record("plain"), 0, 0);
    // Alt arrives as system key messages. The plain binding fires rather than the Alt one, so this
    // path never counts Alt as held.
    constexpr uint32_t kSysKeyDown = 0x0104, kSysKeyUp = 0x0105;
    input.HandleMessage(kSysKeyDown, vk::kAlt, 0);
    input.HandleMessage(window_message::kKeyDown, kKeyA, 0);
    input.HandleMessage(window_message::kKeyUp, kKeyA, 0);
    input.HandleMessage(kSysKeyUp, vk::kAlt, 0);
    EXPECT_EQ(fired, (std::vector<std::string>{"plain"}));
}

// Holds A for holdMs while frames run every 10 ms; returns the times (ms) at which it fired.
std::vector<int> HoldAndCollect(HotkeyDispatcher& d, int& clock, std::vector<std::string>& fired, int holdMs)
{
    std::vector<int> times;
    d.KeyDown(kKeyA);
    for (int t = 0; t <= holdMs; t += 10) {
        fired.clear();
        // FireRepeats takes the fake steady clock in nanoseconds, while clock keeps the same time
        // in milliseconds from the start of the hold.
        d.FireRepeats(fake::System().steadyNanoseconds);
        if (!fired.empty()) times.push_back(clock);
        fake::AdvanceTime(10);
        clock += 10;
    }
    fired.clear();
    d.KeyUp(kKeyA);
    // -1 stands for the firing on release.
    if (!fired.empty()) times.push_back(-1);  // the release
    return times;
}

TEST_F(DispatcherTest, RepeatWaitsForTheDelayThenKeepsTheInterval)
{
    d.Register(kKeyA, {}, InputContext::InGame, 1, Record("a"), 50, 500);
    int clock = 0;
    const std::vector<int> times = HoldAndCollect(d, clock, fired, 800);
    ASSERT_GE(times.size(), 3u);
    // With a delay of 500 and an interval of 50, an 800 ms hold repeats at 500, 550, up to 800.
    // That is 7 firings, and the release makes 8.
    EXPECT_EQ(times.front(), 500);
    EXPECT_EQ(times.back(), -1) << "the release fires once more";
    for (size_t i = 1; i + 1 < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 50);
    EXPECT_EQ(times.size(), 8u) << "500, 550, ..., 800 and the release";
}

TEST_F(DispatcherTest, ZeroIntervalRepeatsEveryFrameAfterTheDelay)
{
    d.Register(kKeyA, {}, InputContext::InGame, 1, Record("a"), 0, 500);
    int clock = 0;
    const std::vector<int> times = HoldAndCollect(d, clock, fired, 600);
    // With interval 0, each frame from 500 to 600 fires, 11 in all, and the release makes 12.
    EXPECT_EQ(times.size(), 12u) << "every 10 ms frame from 500 to 600, then the release";
}

TEST_F(DispatcherTest, RepeatedKeyDownMessagesDoNotRestartTheDelay)
{
    d.Register(kKeyA, {}, InputContext::InGame, 1, Record("a"), 0, 500);
    d.KeyDown(kKeyA);
    fake::AdvanceTime(400);
    // The second KeyDown at 400 ms does not restart the delay, so at 500 ms the delay counted from
    // the first press is over and one repeat fires.
    d.KeyDown(kKeyA);
    fake::AdvanceTime(100);
    d.FireRepeats(fake::System().steadyNanoseconds);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(DispatcherTest, DisabledIgnoresKeysButAHeldRepeatKeyGoesOn)
{
    d.Register(kKeyA, {}, InputContext::InGame, 1, Record("a"), 0, 0);
    d.Register('B', {}, InputContext::InGame, 0, Record("b"), 0, 0);
    d.KeyDown(kKeyA);
    // Disabling while A is held: B and A's release are ignored and A reads as up, but A's repeat
    // state survives.
    d.SetEnabled(false);
    d.KeyDown('B');
    d.KeyUp('B');
    d.KeyUp(kKeyA);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(d.IsDown(kKeyA)) << "nothing reads as down while disabled";

    d.FireRepeats(fake::System().steadyNanoseconds);
    EXPECT_EQ(fired, (std::vector<std::string>{"a"})) << "repeat firing ignores the enabled flag";

    d.SetEnabled(true);
    fired.clear();
    d.KeyUp(kKeyA);
    // The second KeyUp fires nothing because the first cleared A's held state.
    d.KeyUp(kKeyA);
    EXPECT_EQ(fired, (std::vector<std::string>{"a"})) << "its next release fires once and clears it";
    d.FireRepeats(fake::System().steadyNanoseconds);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(DispatcherTest, TheLastRegistrationOfAKeySetsItsRepeatForEveryContext)
{
    d.Register(kKeyA, {}, InputContext::Tutorial, 1, Record("tutorial"), 50, 500);
    // This last registration of A has repeat off, and it turns repeat off for the tutorial binding
    // too, so nothing fires after 1000 ms.
    d.Register(kKeyA, {}, InputContext::InGame, 0, Record("game"), 0, 0);
    d.context = InputContext::Tutorial;
    d.KeyDown(kKeyA);
    fake::AdvanceTime(1000);
    d.FireRepeats(fake::System().steadyNanoseconds);
    EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace orvo
