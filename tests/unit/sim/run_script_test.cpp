// The replacement host's run scripts: what a line means, and which lines are refused.
#include <gtest/gtest.h>

#include "run_script.h"

namespace orvo::sim {
namespace {

TEST(RunScript, StepsReadInOrderWithAbsoluteAndRelativeTimes)
{
    // Times are absolute, or relative to the previous step with '+': "+0.5" after 0 gives 0.5 and
    // "+1" after 2 gives 3. '#' starts a comment, whole-line or trailing.
    const RunScript s = ParseRunScript(
        "# a comment line\n"
        "0     mode 13          # trailing comment\n"
        "+0.5  mode 10\n"
        "2     press Shift+Tab\n"
        "+1    hold E 1.5\n"
        "3     mouse 4 -2 0.5 right\n"
        "3     wheel -2\n"
        "4     pad 1.5 A RB lx=-0.5 rt=1\n"
        "5     shot 01_start The first picture\n"
        "5     film orbit 6 3\n"
        "6     section trackside\n"
        "6     page Down\n"
        "6.5   seek 24\n"
        "7     end\n");
    ASSERT_EQ(s.error, "");
    // The comment line makes no step, so the 14 lines give 13.
    ASSERT_EQ(s.steps.size(), 13u);
    EXPECT_EQ(s.steps[0].verb, StepVerb::Mode);
    EXPECT_EQ(s.steps[0].number, 13);
    EXPECT_DOUBLE_EQ(s.steps[1].time, 0.5);
    // The press step's chord holds the key code and the modifier flags.
    EXPECT_EQ(s.steps[2].keys.keyCode, 0x09u);
    EXPECT_TRUE(s.steps[2].keys.shift);
    EXPECT_DOUBLE_EQ(s.steps[3].time, 3.0);
    EXPECT_EQ(s.steps[3].keys.keyCode, static_cast<uint32_t>('E'));
    EXPECT_DOUBLE_EQ(s.steps[3].seconds, 1.5);
    EXPECT_EQ(s.steps[4].dx, 4);
    EXPECT_EQ(s.steps[4].dy, -2);
    EXPECT_EQ(s.steps[4].button, MouseButton::Right);
    EXPECT_EQ(s.steps[5].number, -2);
    // Named pad buttons are OR-ed into one mask; axes and triggers come as name=value.
    EXPECT_EQ(s.steps[6].pad.buttons, 0x1000 | 0x0200);
    EXPECT_FLOAT_EQ(s.steps[6].pad.leftX, -0.5f);
    EXPECT_FLOAT_EQ(s.steps[6].pad.rightTrigger, 1.0f);
    EXPECT_EQ(s.steps[7].name, "01_start");
    // After shot the first word is the name and the rest of the line the caption.
    EXPECT_EQ(s.steps[7].caption, "The first picture");
    EXPECT_EQ(s.steps[8].every, 3);
    EXPECT_EQ(s.steps[9].name, "trackside");
    // Page names are stored in lower case.
    EXPECT_EQ(s.steps[10].name, "down");
    EXPECT_EQ(s.steps[11].verb, StepVerb::Seek);
    EXPECT_DOUBLE_EQ(s.steps[11].seconds, 24.0);
    EXPECT_EQ(s.steps[12].verb, StepVerb::End);
}

TEST(RunScript, KeyChordsNameKeysAndModifiers)
{
    const struct {
        const char* text;
        uint32_t key;
        bool shift, ctrl, alt;
    } cases[] = {
        {"F9", 0x78, false, false, false},   {"f1", 0x70, false, false, false},
        {"Ctrl+2", '2', false, true, false}, {"ctrl+shift+H", 'H', true, true, false},
        {"Alt+Enter", 0x0D, false, false, true}, {"Backspace", 0x08, false, false, false},
        {"space", 0x20, false, false, false}, {"Up", 0x26, false, false, false},
    };
    for (const auto& c : cases) {
        // ParseKeyChord returns an empty result for anything it cannot read; key and modifier
        // names match in any case, joined by '+'.
        const auto chord = ParseKeyChord(c.text);
        ASSERT_TRUE(chord) << c.text;
        EXPECT_EQ(chord->keyCode, c.key) << c.text;
        EXPECT_EQ(chord->shift, c.shift) << c.text;
        EXPECT_EQ(chord->ctrl, c.ctrl) << c.text;
        EXPECT_EQ(chord->alt, c.alt) << c.text;
    }
    // An empty chord, an F key past those known, an unknown modifier, a modifier with no key, a
    // misspelt name and a leading '+' are all refused.
    for (const char* wrong : {"", "F25", "Hyper+A", "Ctrl+", "Tabb", "+A"}) EXPECT_FALSE(ParseKeyChord(wrong)) << wrong;
}

TEST(RunScript, AWrongLineIsReportedByNumberAndNothingRuns)
{
    // Errors give the 1-based line and the reason; times may stay equal, as the two steps at 3
    // above do, but not go back.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"0 mode 13\n1 jump 3\n", "line 2: unknown verb 'jump'"},
        {"2 mode 13\n1 mode 10\n", "line 2: steps go back in time"},
        {"x mode 13\n", "line 1: 'x' is not a time"},
        {"0 press Hyper+A\n", "line 1: unknown keys 'Hyper+A'"},
        {"0 hold E\n", "line 1: hold takes keys and seconds"},
        {"0 pad 1 lx=2\n", "line 1: 'lx=2' is out of range"},
        {"0 pad 1 Z\n", "line 1: unknown pad button 'Z'"},
        {"0 mouse 1 2 1 middle\n", "line 1: mouse button is right, left or none"},
        {"0 page sideways\n", "line 1: page takes show, hide, up, down, left, right, enter, F9 or Tab"},
        {"0\n", "line 1: a time and a verb are needed"},
    };
    for (const auto& c : cases) {
        const RunScript s = ParseRunScript(c.text);
        EXPECT_EQ(s.error, c.error) << c.text;
        // One bad line empties the whole script, so none of it runs.
        EXPECT_TRUE(s.steps.empty()) << c.text;
    }
}

}  // namespace
}  // namespace orvo::sim
