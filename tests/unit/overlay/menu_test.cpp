/*
 * Tests Menu's item behaviour without drawing: value stepping and clamping, display scaling,
 * read-only items, the key-repeat limits kept in change stamps shared by all menus, choice
 * wrapping, toggles that write flags of different widths, skipping disabled items, and what
 * Activate does for each kind of item. MenuRenderTest starts the overlay and checks the value,
 * label and description texts that Render produces, including which texts Render refreshes on each
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlay/text_palette.h"
#include "text_draws.h"
#include "overlay_fixture.h"

namespace orvo {
namespace {

// Items and navigation; no drawing needed unless a test starts the overlay.
class MenuTest : public test::OverlayTest {
protected:
    // The menu is never laid out in these tests and has no logo texture.
    Menu menu{"Test", StandardMenuStyle(105), ""};

    void PressRightAt(double ms)
    {
        // The fake steady clock counts nanoseconds, so milliseconds are multiplied by 1,000,000.
        // The clock is set before each ChangeValue, so the repeat limits see that time.
        fake::System().steadyNanoseconds = static_cast<int64_t>(ms * 1'000'000.0);
        menu.ChangeValue(+1.0f);
    }
};

TEST_F(MenuTest, ValueAtItsMaximumReportsTheSetButNoChange)
{
    float fov = 145.0f;
    std::vector<float> set;
    int changed = 0;
    // The arguments after the target are step 0.5, minimum 10, maximum 145 and a display format.
    MenuItem item = CreateValueItem("Field of view", &fov, 0.5f, 10.0f, 145.0f, "%.1f", "");
    item.onValueSet = [&](float v) { set.push_back(v); };
    item.onChanged = [&] { ++changed; };
    menu.AddItem(item);

    // At the maximum, +1 clamps back to 145. onValueSet still gets 145, but onChanged does not run
    // because the value did not change.
    menu.ChangeValue(+1.0f);
    EXPECT_EQ(fov, 145.0f);
    EXPECT_EQ(set, std::vector<float>{145.0f});
    EXPECT_EQ(changed, 0);

    // A step down does change the value, so onChanged runs once.
    menu.ChangeValue(-1.0f);
    EXPECT_EQ(fov, 144.5f);
    EXPECT_EQ(changed, 1);
}

TEST_F(MenuTest, ValueStepsInDisplayedUnits)
{
    float share = 0.25f;
    // A displayScale of 100 makes a step of 1 a change of 0.01 in the stored value, so 0.25 goes
    // to 0.26, and two steps down from there give 0.24.
    MenuItem item = CreateValueItem("Share", &share, 1.0f, 0.0f, 100.0f, "%.0f", "");
    item.displayScale = 100.0f;
    menu.AddItem(item);
    menu.ChangeValue(+1.0f);
    EXPECT_FLOAT_EQ(share, 0.26f);
    menu.ChangeValue(-1.0f);
    menu.ChangeValue(-1.0f);
    EXPECT_FLOAT_EQ(share, 0.24f);
}

TEST_F(MenuTest, WhenTheBoundsCrossTheMinimumWins)
{
    float v = 5.0f;
    // The minimum (10) is above the maximum (2). 5 plus 1 gives 6, which ends at 10, so the
    // minimum is applied last.
    menu.AddItem(CreateValueItem("Odd", &v, 1.0f, 10.0f, 2.0f, "%.0f", ""));
    menu.ChangeValue(+1.0f);
    EXPECT_EQ(v, 10.0f);
}

TEST_F(MenuTest, ReadOnlyValueIsGreyedAndNeverChanges)
{
    float live = 3.0f;
    // The read-only form takes no step or bounds and creates the item disabled.
    menu.AddItem(CreateValueItemR("Speed", &live, "%.1f"));
    EXPECT_FALSE(menu.items[0].enabled);
    menu.ChangeValue(+1.0f);
    menu.Activate();
    EXPECT_EQ(live, 3.0f);
}

struct HoldCase {
    ItemKind kind;
    std::vector<int> changesAtMs;
};

// Right held from 0 ms: the key repeats first at 500 ms, then every 50 ms.
TEST_F(MenuTest, HeldRightIsRateLimitedForTogglesAndChoices)
{
    // The presses come at 0, 500 and then every 50 ms. 0 and 500 each change the value. After
    // that, a toggle changes again only 450 ms after its last change (950, 1400) and a choice only
    // 350 ms after (850, 1200).
    const HoldCase cases[] = {
        {ItemKind::Toggle, {0, 500, 950, 1400}},
        {ItemKind::Choice, {0, 500, 850, 1200}},
    };
    for (const HoldCase& c : cases) {
        // The stamps are global state, so they are reset for each case, or the first case's last
        // change would limit the second.
        SharedChangeStamps() = ChangeStamps{};
        menu.items.clear();
        int32_t index = 0;
        uint8_t flag = 0;
        std::vector<int> changes;
        int now = 0;
        MenuItem item = c.kind == ItemKind::Toggle ? CreateToggleItem("Flag", &flag, "")
                                                   : CreateChoiceItem("Pick", {"a", "b", "c", "d", "e"}, &index, "");
        item.onChanged = [&] { changes.push_back(now); };
        // Each kind fires only one of these two callbacks per change, so every change is logged
        // once.
        item.onChoice = [&](int) { changes.push_back(now); };
        menu.AddItem(item);

        for (now = 0; now <= 1450; now += (now == 0 ? 500 : 50)) PressRightAt(now);
        EXPECT_EQ(changes, c.changesAtMs) << (c.kind == ItemKind::Toggle ? "toggle" : "choice");
    }
}

TEST_F(MenuTest, SeparatePressesEachFlipAToggle)
{
    uint8_t flag = 0;
    menu.AddItem(CreateToggleItem("Flag", &flag, ""));
    // The presses are 100 ms apart, so both count as separate presses and each flips the flag.
    PressRightAt(0);
    PressRightAt(100);
    EXPECT_EQ(flag, 0) << "flipped twice";
    // A call only 50 ms after the previous one counts as held and is held back.
    PressRightAt(150);
    EXPECT_EQ(flag, 0) << "a repeat 50 ms after the last call waits";
}

TEST_F(MenuTest, TheStampsAreSharedByAllMenus)
{
    uint8_t a = 0, b = 0;
    Menu other{"Other", StandardMenuStyle(105), ""};
    menu.AddItem(CreateToggleItem("A", &a, ""));
    other.AddItem(CreateToggleItem("B", &b, ""));
    PressRightAt(0);
    // The second menu's press comes 50 ms after the first menu's change and is limited by it.
    fake::System().steadyNanoseconds = 50'000'000;
    other.ChangeValue(+1.0f);
    EXPECT_EQ(b, 0) << "50 ms after a change on another menu counts as held";
}

TEST_F(MenuTest, ChoiceWrapsBothWays)
{
    int32_t index = 0;
    std::vector<int> reported;
    menu.AddItem(CreateChoiceItem("Three", {"one", "two", "three"}, &index, "", true,
                                  [&](int i) { reported.push_back(i); }));
    // Stepping down from index 0 wraps to the last option, 2, and the callback reports each new
    // index.
    menu.ChangeValue(-1.0f);
    EXPECT_EQ(index, 2);
    fake::AdvanceTime(1000);
    menu.ChangeValue(+1.0f);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(reported, (std::vector<int>{2, 0}));

    // A single option stays put and reports nothing; an empty list is left alone.
    menu.items[0].choices = {"only"};
    // With one option the index stays put and nothing is reported; with no options StepChoice
    // leaves the index alone.
    menu.items[0].StepChoice(+1.0f);
    menu.items[0].choices.clear();
    menu.items[0].StepChoice(+1.0f);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(reported.size(), 2u);
}

// The neighbouring bytes are set to known values, so a write wider than the flag would show up in
// them.
TEST_F(MenuTest, ToggleWritesOnlyItsOwnFlag)
{
    struct {
        uint8_t before = 0;
        uint8_t flag = 0;
        uint8_t after = 1;
        uint8_t pad = 0;
        int32_t word = 0;
    } block;
    MenuItem byteFlag = CreateToggleItem("Byte", &block.flag, "");
    MenuItem wordFlag = CreateToggleItem("Word", &block.word, "");
    std::vector<bool> states;
    // The wrapper keeps the original onToggle, which does the write, and records the state passed
    // to it.
    byteFlag.onToggle = [&, inner = byteFlag.onToggle](bool on) {
        inner(on);
        states.push_back(on);
    };
    byteFlag.Toggle();
    EXPECT_EQ(block.flag, 1);
    EXPECT_EQ(block.before, 0);
    EXPECT_EQ(block.after, 1);
    byteFlag.Toggle();
    EXPECT_EQ(block.flag, 0);
    EXPECT_EQ(block.after, 1);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // The same factory takes an int32 target and writes the whole word without touching the byte
    // before it.
    wordFlag.Toggle();
    EXPECT_EQ(block.word, 1);
    EXPECT_EQ(block.pad, 0);

    // Without a target only onChanged runs.
    int changed = 0;
    // An empty FlagRef gives a toggle with no target; Toggle then only runs onChanged.
    MenuItem bare = CreateToggleItem("Bare", FlagRef{}, "");
    bare.onChanged = [&] { ++changed; };
    bare.Toggle();
    EXPECT_EQ(changed, 1);
}

TEST_F(MenuTest, SelectionSkipsDisabledItemsAndWraps)
{
    for (const char* label : {"a", "b", "c", "d"}) menu.AddItem(CreateActionItem(label, {}, ""));
    menu.items[0].enabled = false;
    menu.items[1].enabled = false;
    menu.selected = 3;
    // Going down from the last item wraps past disabled items 0 and 1 to item 2.
    menu.SelectNext();
    EXPECT_EQ(menu.selected, 2u) << "down from the last item wraps to the first enabled one";
    menu.SelectPrevious();
    EXPECT_EQ(menu.selected, 3u) << "up skips the disabled items the other way";

    menu.items[2].enabled = false;
    menu.SelectNext();
    EXPECT_EQ(menu.selected, 3u) << "the only enabled item keeps the selection";

    // With nothing enabled, both directions leave the selection unchanged.
    menu.items[3].enabled = false;
    menu.SelectPrevious();
    EXPECT_EQ(menu.selected, 3u) << "nothing enabled: the selection stays";

    // A locked menu does not move even when an enabled item becomes available.
    menu.locked = true;
    menu.items[0].enabled = true;
    menu.SelectNext();
    EXPECT_EQ(menu.selected, 3u) << "a locked menu does not move";
}

TEST_F(MenuTest, ActivateByKind)
{
    int actions = 0;
    uint8_t flag = 0;
    int32_t index = 0;
    float value = 1.0f;
    menu.AddItem(CreateActionItem("Act", [&] { ++actions; }, ""));
    menu.AddItem(CreateToggleItem("Flag", &flag, ""));
    menu.AddItem(CreateChoiceItem("Pick", {"a", "b"}, &index, ""));
    menu.AddItem(CreateValueItem("Value", &value, 1.0f, 0.0f, 10.0f, "%.0f", ""));
    // The trailing false creates this action disabled.
    menu.AddItem(CreateActionItem("Off", [&] { actions += 100; }, "", false));

    for (uint32_t i = 0; i < menu.items.size(); ++i) {
        menu.selected = i;
        menu.Activate();
    }
    EXPECT_EQ(actions, 1) << "the disabled action does not run";
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(index, 1);
    // Activate flips the toggle and steps the choice forward, but leaves the value item alone.
    EXPECT_EQ(value, 1.0f);

    // With an action set, toggles and choices run it instead.
    menu.items[1].action = [&] { actions += 10; };
    menu.items[2].action = [&] { actions += 10; };
    menu.selected = 1;
    menu.Activate();
    menu.selected = 2;
    menu.Activate();
    EXPECT_EQ(actions, 21);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(index, 1);

    menu.locked = true;
    menu.selected = 0;
    // A locked menu ignores both Activate and ChangeValue.
    menu.Activate();
    menu.ChangeValue(+1.0f);
    EXPECT_EQ(actions, 21);
}

// Drawing needs the overlay's renderer.
class MenuRenderTest : public test::OverlayTest {
protected:
    void SetUp() override
    {
        OverlayTest::SetUp();
        // These tests draw, so the overlay and renderer are started at 1920 x 1080 and the draws
        // from start-up are cleared.
        StartOverlay(1920, 1080);
        fake::Graphics().ClearDraws();
    }
};

TEST_F(MenuRenderTest, ValueTextsByKind)
{
    float share = 0.25f;
    float speed = 12.5f;
    uint32_t on = 1;
    uint8_t off = 0;
    int32_t index = 1, outside = 7;
    Menu menu{"Values", StandardMenuStyle(105), ""};
    MenuItem scaled = CreateValueItem("Share", &share, 1.0f, 0.0f, 100.0f, "%.0f", "");
    scaled.displayScale = 100.0f;
    menu.AddItem(scaled);
    menu.AddItem(CreateValueItem("Speed", &speed, 1.0f, 0.0f, 100.0f, "%.2f", ""));
    menu.AddItem(CreateValueItem("None", nullptr, 1.0f, 0.0f, 100.0f, "%.2f", ""));
    menu.AddItem(CreateToggleItem("On", &on, ""));
    menu.AddItem(CreateToggleItem("Off", &off, ""));
    menu.AddItem(CreateChoiceItem("Pick", {"first", "second"}, &index, ""));
    menu.AddItem(CreateChoiceItem("Outside", {"first", "second"}, &outside, ""));
    menu.AddItem(CreateActionItem("Act", {}, ""));
    menu.Layout();
    menu.Render();
    // 0.25 times 100 with "%.0f" gives "25". A null value target, an index outside the choices (7
    // of 2) and an action item each give an empty text. A uint32 toggle shows "On" or "Off" just
    // as a byte toggle does.
    const char* expected[] = {"25", "12.50", "", "On", "Off", "second", "", ""};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(menu.valueTexts[i]->Text(), expected[i]) << "item " << i;
    // This is the same value-column left edge as in the layout test at 1080.
    EXPECT_EQ(menu.valueTexts[0]->rect.left, 435);

    // Numbers are kept between frames: a new value, a new format and a new layout all show.
    speed = 13.0f;
    on = 0;
    index = 0;
    menu.items[0].format = "%.1f";
    menu.Render();
    // One Render picks up the new value, the new toggle state and the item's new format: "%.1f"
    // turns 25 into "25.0".
    const char* changed[] = {"25.0", "13.00", "", "Off", "Off", "first", "", ""};
    for (size_t i = 0; i < std::size(changed); ++i) EXPECT_EQ(menu.valueTexts[i]->Text(), changed[i]) << "item " << i;
    menu.Layout();
    // Layout empties the value texts, and the next Render fills them again.
    EXPECT_EQ(menu.valueTexts[1]->Text(), "");
    menu.Render();
    EXPECT_EQ(menu.valueTexts[1]->Text(), "13.00");
}

TEST_F(MenuRenderTest, LabelsEnabledStateAndSelection)
{
    bool enabled = true;
    bool shown = false;
    Menu menu{"Labels", StandardMenuStyle(105), ""};
    MenuItem chosen = CreateActionItem("plain", {}, "First description");
    chosen.labelChoices = {"Show pages", "Hide pages"};
    // The selector's result picks the label from labelChoices on each Render.
    chosen.labelSelector = [&] { return shown ? 1 : 0; };
    menu.AddItem(chosen);
    MenuItem gated = CreateActionItem("Gated", {}, "Second description");
    // Render asks isEnabled and stores the answer in the item's enabled field; a disabled label is
    // drawn in the dim text colour.
    gated.isEnabled = [&] { return enabled; };
    menu.AddItem(gated);
    menu.Layout();

    menu.Render();
    EXPECT_NE(test::FindText("Show pages"), nullptr);
    EXPECT_NE(test::FindText("First description"), nullptr) << "the selected item's description";
    EXPECT_EQ(test::FindText("Second description"), nullptr);
    EXPECT_EQ(test::FindText("Gated")->argb, PackArgb(palette::kText));

    fake::Graphics().ClearDraws();
    shown = true;
    enabled = false;
    menu.Render();
    EXPECT_NE(test::FindText("Hide pages"), nullptr);
    EXPECT_FALSE(menu.items[1].enabled);
    EXPECT_EQ(test::FindText("Gated")->argb, PackArgb(palette::kDimText));

    // Locked: no highlight bar and no description.
    fake::Graphics().ClearDraws();
    // A locked menu draws no highlight bar and no description, even for the selected item.
    menu.locked = true;
    menu.Render();
    EXPECT_EQ(test::FindText("First description"), nullptr);
    for (const fake::DrawCall* quad : fake::Graphics().QuadDraws())
        EXPECT_NE(quad->QuadRect().top, menu.highlightBars[0]->rect.top) << "no bar on the selected row";
}

}  // namespace
}  // namespace orvo
