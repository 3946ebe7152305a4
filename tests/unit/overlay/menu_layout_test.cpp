/*
 * Checks the pixel rectangles that Menu::Layout derives from the standard style at two screen
 * heights, the logo placement, and the order in which Menu::Render emits its draws. Each test
 * builds a menu through the fixture's Build, which restarts the overlay at a 16:9 width and then
 * lays the menu out. The rectangles are written out as tuples so that the draws can be mapped back
 * to the elements they came from.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "overlay/text_palette.h"
#include "overlay_fixture.h"
#include "text_draws.h"

namespace orvo {
namespace {

using RectTuple = std::tuple<int32_t, int32_t, int32_t, int32_t>;

// A tuple gives rectangles ordering and equality, so they can be std::map keys and compare in one
// expectation.
RectTuple Of(const platform::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

class MenuLayoutTest : public test::OverlayTest {
protected:
    // Each call restarts the overlay and creates a menu named "Layout" again, which replaces the
    // one made by an earlier call, so a loop can call Build once per case.
    Menu& Build(int32_t screenHeight, size_t items, const std::string& logo = {})
    {
        // The width is integer 16:9 of the height: 1080 gives 1920, and 600 gives 1066 (1066.67
        // truncated).
        StartOverlay(screenHeight * 16 / 9, screenHeight);
        // The logo must be set before CreateMenu, because a menu keeps the logo texture that was
        // set when it was created.
        menus.logoTexture = logo;
        Menu& menu = menus.CreateMenu("Layout", StandardMenuStyle(105));
        for (size_t i = 0; i < items; ++i) {
            const std::string number = std::to_string(i);
            menu.AddItem(CreateActionItem(std::string("Item ").append(number), {}, std::string("About item ").append(number)));
        }
        menu.Layout();
        return menu;
    }

    MenuSystem menus;
};

struct LayoutCase {
    int32_t screenHeight;
    RectTuple background, label0, value0, bar0, bar1, description, title, separator, divider;
};

// Every length is its percentage of H, truncated; rectangles add width and height converted alone.
// The background ends 1.5 below the description's one line; the divider one row past the last.
TEST_F(MenuLayoutTest, PixelRectanglesFollowTheStandardStyle)
{
    // At 1080 the bars are 35 high (3.3 percent is 35.64, truncated) and 38 apart (3.55 percent is
    // 38.34), so bar 1 starts at 312. At 600 the same percentages give 19 and 21, so bar 1 starts
    // at 173.
    const LayoutCase cases[] = {
        {1080, {59, 216, 593, 687}, {90, 274, 527, 309}, {435, 274, 597, 309}, {59, 274, 415, 309}, {59, 312, 415, 347},
         {90, 648, 577, 933}, {90, 235, 588, 270}, {79, 273, 577, 277}, {412, 235, 416, 350}},
        {600, {33, 120, 330, 382}, {50, 152, 293, 171}, {242, 152, 332, 171}, {33, 152, 231, 171}, {33, 173, 231, 192},
         {50, 360, 320, 518}, {50, 131, 326, 150}, {44, 151, 320, 153}, {228, 131, 230, 194}},
    };
    for (const LayoutCase& c : cases) {
        // The trace names the height on every failure inside this loop iteration.
        SCOPED_TRACE("H " + std::to_string(c.screenHeight));
        Menu& menu = Build(c.screenHeight, 2);
        EXPECT_EQ(Of(menu.background->rect), c.background);
        EXPECT_EQ(Of(menu.labelTexts[0]->rect), c.label0);
        EXPECT_EQ(Of(menu.valueTexts[0]->rect), c.value0);
        EXPECT_EQ(Of(menu.highlightBars[0]->rect), c.bar0);
        EXPECT_EQ(Of(menu.highlightBars[1]->rect), c.bar1);
        EXPECT_EQ(Of(menu.descriptionTexts[0]->rect), c.description);
        EXPECT_EQ(Of(menu.title->rect), c.title);
        EXPECT_EQ(Of(menu.separator->rect), c.separator);
        EXPECT_EQ(Of(menu.columnDivider->rect), c.divider);
        EXPECT_EQ(menu.title->ShownText(), "Layout");
        EXPECT_EQ(menu.descriptionTexts[0]->format, platform::text_format::kWordBreak);
        EXPECT_EQ(menu.descriptionTexts[0]->color, PackArgb(palette::kAccentText));
        EXPECT_EQ(fake::Graphics().Font(menu.title->font)->description.weight, 600u) << "title font 6";
        EXPECT_TRUE(menu.background->solid);
        // The background alpha is the 105 that was passed to StandardMenuStyle.
        EXPECT_EQ(menu.background->colour, PackArgb(0, 0, 0, 105));
        EXPECT_EQ(menu.highlightBars[0]->colour, PackArgb(178, 42, 43, 255));
    }
}

TEST_F(MenuLayoutTest, ColumnDividerGrowsWithLongMenus)
{
    // (3.3 + 0.25) x rows percent of 1080: one row past the last, ten at most, two past from ten items
    const struct {
        size_t items;
        int32_t height;
    } cases[] = {{4, 191}, {9, 383}, {10, 460}, {12, 536}};
    for (const auto& c : cases) {
        const Menu& menu = Build(1080, c.items);
        EXPECT_EQ(menu.columnDivider->rect.bottom - menu.columnDivider->rect.top, c.height) << c.items << " items";
    }
}

TEST_F(MenuLayoutTest, LogoOnlyWithALogoTexture)
{
    // The first Build gets an empty logo string, so no logo element is made.
    EXPECT_EQ(Build(1080, 1).logo, nullptr);
    const Menu& withLogo = Build(1080, 1, test::kOverlayTexture);
    ASSERT_NE(withLogo.logo, nullptr);
    EXPECT_EQ(Of(withLogo.logo->rect), RectTuple(79, 999, 79 + 64, 999 + 64));
    // The logo must use the same texture that a second load of the path returns, so the renderer
    // hands back the already loaded texture rather than a new one.
    EXPECT_EQ(withLogo.logo->texture, ActiveRenderer()->LoadTexture(test::kFakeDevice, test::kOverlayTexture));
}

TEST_F(MenuLayoutTest, RenderOrder)
{
    Menu& menu = Build(1080, 3, test::kOverlayTexture);
    // With selection 1, only bar 1 is drawn, and only item 1's description appears.
    menu.style.showSeparator = 1;
    menu.selected = 1;
    MenuPanel* panel = menu.Panel();
    ASSERT_NE(panel, nullptr);
    panel->AddRow("Key", "Does this");
    fake::Graphics().ClearDraws();

    menu.Render();
    const std::map<RectTuple, std::string> quads = {
        {Of(menu.background->rect), "[background]"},  {Of(menu.separator->rect), "[separator]"},
        {Of(menu.columnDivider->rect), "[divider]"},  {Of(menu.logo->rect), "[logo]"},
        {Of(menu.highlightBars[0]->rect), "[bar 0]"}, {Of(menu.highlightBars[1]->rect), "[bar 1]"},
    };
    std::vector<std::string> drawn;
    // Each quad is named by its rectangle; a quad that matches none of the known elements makes
    // map::at throw and fails the test.
    for (const fake::DrawCall* d : test::DrawsWithoutOutlines())
        drawn.push_back(d->kind == fake::DrawKind::Text ? d->text : quads.at(Of(d->QuadRect())));
    // Action items have empty value texts, which draw nothing.
    const std::vector<std::string> expected = {
        "[background]", "Layout", "[separator]", "[divider]", "[logo]", "Item 0", "[bar 1]",
        "About item 1", "Item 1", "Item 2", "Key", "Does this",
    };
    EXPECT_EQ(drawn, expected);

    fake::Graphics().ClearDraws();
    menu.showTitle = false;
    menu.style.showDivider = 0;
    // Hiding the title, the divider and the panel must remove exactly those draws.
    menu.showPanel = false;
    menu.Render();
    EXPECT_EQ(test::FindText("Layout"), nullptr);
    EXPECT_EQ(test::FindText("Key"), nullptr);
    for (const fake::DrawCall* quad : fake::Graphics().QuadDraws()) EXPECT_NE(Of(quad->QuadRect()), Of(menu.columnDivider->rect));
}

TEST_F(MenuLayoutTest, PanelRowsStackUnderTheTitleRow)
{
    Menu& menu = Build(1000, 2);
    MenuPanel& panel = *menu.Panel();
    panel.SetTitle("Keys");
    panel.AddRow("F1", "Help");
    panel.AddRow("F2", "More help");
    // offset below two rows: 5.4 + 2 x 3.55 = 12.5; rows of 2.65 from there, at H 1000
    EXPECT_EQ(Of(panel.Title()->rect), RectTuple(83, 325, 83 + 451, 325 + 26));
    EXPECT_EQ(Of(panel.Key(0)->rect), RectTuple(83, 351, 83 + 180, 351 + 26));
    EXPECT_EQ(Of(panel.Value(0)->rect), RectTuple(278, 351, 278 + 256, 351 + 26));
    EXPECT_EQ(Of(panel.Key(1)->rect), RectTuple(83, 378, 83 + 180, 378 + 26));
    EXPECT_EQ(panel.Key(1)->format, platform::text_format::kTopLeft);
    EXPECT_EQ(panel.Key(1)->color, PackArgb(palette::kText));
    EXPECT_EQ(panel.Title()->color, PackArgb(palette::kAccentText));
    // Rows reports a float, here exactly 2 for two added rows.
    EXPECT_EQ(panel.Rows(), 2.0f);
}

}  // namespace
}  // namespace orvo
