/*
 * Tests how MenuSystem switches between menus by name, returns from sub-menus through Back and the
 * wired "Back" item, gates navigation on visibility, replaces menus that are created again under
 * the same name, and hands out the logo texture. Each item in Main and Sub logs its menu's name
 * when its onShow runs, so the log shows which switches and visibility changes ran onShow and how
 * many times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlay_fixture.h"

namespace orvo {
namespace {

// A main menu and a sub-menu whose last item is "Back"; onShow calls are logged by menu name.
class MenuSystemTest : public test::OverlayTest {
protected:
    // "Bare" has no logging items and no "Back" item, so it covers switching to a menu without
    // either.
    void SetUp() override
    {
        OverlayTest::SetUp();
        Menu& main = menus.CreateMenu("Main", StandardMenuStyle(105));
        main.AddItem(Shown("Main", CreateActionItem("Open", {}, "")));
        main.AddItem(Shown("Main", CreateActionItem("Other", {}, "")));
        Menu& sub = menus.CreateMenu("Sub", StandardMenuStyle(105));
        sub.AddItem(Shown("Sub", CreateActionItem("Thing", {}, "")));
        sub.AddItem(Shown("Sub", CreateActionItem("Back", {}, "")));
        menus.CreateMenu("Bare", StandardMenuStyle(105)).AddItem(CreateActionItem("Thing", {}, ""));
    }

    MenuItem Shown(const std::string& menu, MenuItem item)
    {
        // The lambda captures the fixture's this pointer, so it stays valid only while this
        // fixture object exists.
        item.onShow = [this, menu] { shows.push_back(menu); };
        return item;
    }

    MenuSystem menus;
    std::vector<std::string> shows;
};

TEST_F(MenuSystemTest, SwitchingSelectsTheFirstItemAndRunsOnShow)
{
    // Every switch runs onShow once for each item, so two switches into a two-item menu log four
    // entries.
    menus.SwitchToMenu("Main");
    menus.Current()->selected = 1;
    menus.SwitchToMenu("Main");
    EXPECT_EQ(menus.Current()->selected, 0u) << "also when it was current already";
    EXPECT_EQ(shows, (std::vector<std::string>{"Main", "Main", "Main", "Main"}));

    // An unknown name leaves the current menu as it was.
    menus.SwitchToMenu("Nowhere");
    EXPECT_EQ(menus.Current()->name, "Main");
}

TEST_F(MenuSystemTest, SubMenuReturnsThroughBackItemAndBackCommand)
{
    menus.SwitchToMenu("Main");
    menus.Current()->selected = 1;
    // The return form records Main as Sub's parent and wires Sub's item labelled "Back" to return
    // there.
    menus.SwitchToMenuReturn("Sub", "Main", "Back");
    Menu* sub = menus.Current();
    EXPECT_EQ(sub->name, "Sub");
    EXPECT_EQ(sub->parent, "Main");

    menus.Back();
    EXPECT_EQ(menus.Current()->name, "Main");
    EXPECT_EQ(menus.Current()->selected, 1u) << "back keeps the selection and runs no onShow";
    // The last log entry is still from switching into Sub, which shows that Back ran no onShow.
    EXPECT_EQ(shows.back(), "Sub");

    menus.SwitchToMenuReturn("Sub", "Main", "Back");
    sub->selected = 1;
    // Selecting item 1 ("Back") and activating it goes to Main through a normal switch, so Main's
    // selection is reset to 0.
    sub->Activate();
    EXPECT_EQ(menus.Current()->name, "Main");
    EXPECT_EQ(menus.Current()->selected, 0u) << "the Back item switches, which selects the first item";
}

TEST_F(MenuSystemTest, SwitchToMenuReturnWithoutBackItemStillSetsTheParent)
{
    menus.SwitchToMenu("Main");
    // Bare has no item labelled "Back", but Back still returns to Main because the parent is set.
    menus.SwitchToMenuReturn("Bare", "Main", "Back");
    EXPECT_EQ(menus.Current()->name, "Bare");
    EXPECT_EQ(menus.Current()->parent, "Main");
    menus.Back();
    EXPECT_EQ(menus.Current()->name, "Main");

    // An unknown return menu switches but sets no parent; an unknown target does nothing.
    menus.SwitchToMenuReturn("Sub", "Nowhere", "Back");
    EXPECT_EQ(menus.Current()->name, "Sub");
    EXPECT_TRUE(menus.Current()->parent.empty());
    menus.SwitchToMenuReturn("Nowhere", "Main", "Back");
    EXPECT_EQ(menus.Current()->name, "Sub");
    menus.Back();
    EXPECT_EQ(menus.Current()->name, "Sub") << "no parent: back stays";
}

TEST_F(MenuSystemTest, NavigationOnlyWhileVisible)
{
    // The choice item writes into index, so a navigation step that got through would show up
    // there.
    int32_t index = 0;
    Menu& menu = menus.CreateMenu("Nav", StandardMenuStyle(105));
    menu.AddItem(CreateChoiceItem("Pick", {"a", "b", "c"}, &index, ""));
    menu.AddItem(CreateActionItem("Back", {}, ""));
    menus.SwitchToMenu("Main");
    menus.SwitchToMenuReturn("Nav", "Main", "Back");

    menus.NavigateRight();
    menus.NavigateDown();
    menus.NavigateSelect();
    menus.NavigateBack();
    // While the menus are hidden, every navigation call is ignored.
    EXPECT_EQ(index, 0);
    EXPECT_EQ(menus.Current()->name, "Nav");
    EXPECT_EQ(menus.Current()->selected, 0u);

    shows.clear();
    menus.SetVisible(true);
    menus.NavigateRight();
    EXPECT_EQ(index, 1);
    // Moving the fake clock 1000 ms ahead keeps the left press from counting as a held key after
    // the right press.
    fake::AdvanceTime(1000);
    menus.NavigateLeft();
    EXPECT_EQ(index, 0);
    // Select on a choice item steps it forward, here from 0 to 1.
    menus.NavigateSelect();
    EXPECT_EQ(index, 1);
    menus.NavigateDown();
    EXPECT_EQ(menus.Current()->selected, 1u);
    menus.NavigateUp();
    EXPECT_EQ(menus.Current()->selected, 0u);
    // NavigateBack follows the parent set by SwitchToMenuReturn.
    menus.NavigateBack();
    EXPECT_EQ(menus.Current()->name, "Main");
}

TEST_F(MenuSystemTest, ShowingOrHidingRefreshesTheCurrentMenu)
{
    menus.SetVisible(true);
    // Showing the menus with no current menu runs nothing.
    EXPECT_TRUE(shows.empty()) << "no current menu yet";
    menus.SwitchToMenu("Sub");
    shows.clear();
    menus.SetVisible(false);
    menus.SetVisible(true);
    // Hiding and then showing each run onShow for both of Sub's items, which gives four entries.
    EXPECT_EQ(shows, (std::vector<std::string>{"Sub", "Sub", "Sub", "Sub"}));
}

TEST_F(MenuSystemTest, ReplacingTheCurrentMenuKeepsShowingThatName)
{
    menus.SwitchToMenu("Main");
    // Creating a menu under an existing name replaces that menu in place: Current points at the
    // new empty menu and the count stays at three.
    Menu& fresh = menus.CreateMenu("Main", StandardMenuStyle(105));
    EXPECT_EQ(menus.Current(), &fresh);
    EXPECT_TRUE(fresh.items.empty());
    EXPECT_EQ(menus.Menus().size(), 3u);
}

TEST_F(MenuSystemTest, MenusTakeTheLogoTextureOfTheirTime)
{
    menus.logoTexture = "logo.png";
    EXPECT_EQ(menus.CreateMenu("WithLogo", StandardMenuStyle(105)).logoTexture, "logo.png");
    // A menu created before the logo was set keeps its empty logo texture.
    EXPECT_TRUE(menus.Find("Main")->logoTexture.empty());
}

}  // namespace
}  // namespace orvo
