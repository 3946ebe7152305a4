// The help pages: their tables, the control scheme's sub-page, their layout, the keys that
// show them, the page for cameras off, and the camera state badge.
#include <algorithm>

#include "overlay/text_palette.h"
#include "text_draws.h"
#include "input/command_ids.h"
#include "input/hotkey_text.h"
#include "menu_tree_fixture.h"
#include "overlay/state_indicator.h"

namespace orvo {
namespace {

using test::MenuTreeTest;

// The draws are cleared first, so only what `draw` produces is read. Outline passes are left out,
// so each text appears once.
std::vector<std::string> DrawnTexts(const std::function<void()>& draw)
{
    fake::Graphics().ClearDraws();
    draw();
    std::vector<std::string> texts;
    for (const fake::DrawCall* d : test::TextDraws()) texts.push_back(d->text);
    return texts;
}

// Matches whole texts only, not parts of a text.
bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Each camera's page and every sub-page under it count toward the totals; a page without a table
// adds nothing.
TEST_F(MenuTreeTest, EachCameraHasAHelpPageWithTwelveTablesOfSeventySixRowsInAll)
{
    OrvoPages& pages = *core.overlay.pages;
    size_t tables = 0, rows = 0;
    for (int32_t id : core.camera.CameraIds()) {
        Page* page = pages.pages.Find(pages.PageName(id));
        ASSERT_NE(page, nullptr) << id;
        // A camera's id differs from its position, so the mode is found through `PositionOfId`.
        EXPECT_EQ(page->titleString, core.camera.ModeAt(core.camera.PositionOfId(id)).name);
        EXPECT_NE(page->cornerImage, nullptr);
        const auto count = [&](const Page& p) {
            if (!p.table) return;
            ++tables;
            rows += static_cast<size_t>(p.table->Rows());
        };
        count(*page);
        for (const auto& sub : page->subPages) count(*sub);
    }
    EXPECT_EQ(tables, 12u);
    EXPECT_EQ(rows, 76u);
}

// The free camera page is shown once, and the scheme setting is changed between draws without
// showing the page again. So each draw has to follow the setting in force at that moment.
TEST_F(MenuTreeTest, TheFreeCameraPageDrawsOnlyTheTableOfTheChosenScheme)
{
    OrvoPages& pages = *core.overlay.pages;
    pages.ShowCameraPage(0);
    pages.SetVisible(true);
    const std::string titles[] = {"Legacy scheme keys", "ESDF scheme keys", "XBOX scheme keys"};
    const std::string forwardKey = HotkeyText(HotkeyList::Instance(), command::kMoveForward);
    for (int32_t scheme = 0; scheme < 3; ++scheme) {
        LiveSettings().freeCamMode = scheme;
        const std::vector<std::string> texts = DrawnTexts([&] { pages.Draw(); });
        for (int32_t other = 0; other < 3; ++other)
            EXPECT_EQ(Has(texts, titles[other]), other == scheme) << "scheme " << scheme << ": " << titles[other];
        // The bound forward key text is drawn only in the ESDF scheme's table (scheme 1).
        EXPECT_EQ(Has(texts, forwardKey), scheme == 1) << "the ESDF scheme's forward key";
    }
}

TEST_F(MenuTreeTest, PagesAreLaidOutFromTheirStyle)
{
    // At 1080 lines: the page from (57.5, 20), 60 wide, down to 1 below its last text and the
    // footer's row of 6.5 under that; title 1.95 below its top; footer one line and 2.5 above its
    // bottom; corner image 5 x 5, 6.5 in from both edges.
    Page& page = *core.overlay.pages->pages.hintPage;
    // `bottom` and the tops below are in percent of the screen height. At 1080 lines one percent
    // is 10.8 px.
    const float bottom = 20.0f + page.Cursor() + 1.0f + 6.5f;
    const int32_t footerTop = PercentToPixels(bottom - 2.8f - 2.5f), imageTop = PercentToPixels(bottom - 6.5f);
    // Worked at 10.8 px per percent: left 57.5 gives 621 and top 20 gives 216. The 60-wide page
    // ends at 1269. A 2.5 pad gives 648, and a 2.85 pad gives about 1269 - 31 = 1238. A 1.95 drop
    // gives 237. One 2.8 line is 30 px, the 5-wide image is 54 px, and its 6.5 inset puts its left
    // at 1198.
    const struct {
        const char* what;
        platform::Rect actual, expected;
    } rects[] = {
        {"background", page.background->rect, {621, 216, 1269, 216 + PercentToPixels(bottom - 20.0f)}},
        {"title", page.title->rect, {648, 237, 1238, 267}},
        {"footer", page.footer->rect, {648, footerTop, 1238, footerTop + 30}},
        {"corner image", page.cornerImage->Image()->rect, {1198, imageTop, 1252, imageTop + 54}},
    };
    // 60 percent is 648 px; the page must end above it.
    EXPECT_LT(page.background->rect.bottom, PercentToPixels(60.0f)) << "the page ends under its text, not near the foot";
    for (const auto& r : rects) {
        EXPECT_EQ(r.actual.left, r.expected.left) << r.what;
        EXPECT_EQ(r.actual.top, r.expected.top) << r.what;
        EXPECT_EQ(r.actual.right, r.expected.right) << r.what;
        EXPECT_EQ(r.actual.bottom, r.expected.bottom) << r.what;
    }
    EXPECT_EQ(page.footer->format, platform::text_format::kBottom);
    EXPECT_TRUE(page.background->solid);
    EXPECT_EQ(page.background->colour, PackArgb(0, 0, 0, 105));
    const TexCoords& uv = page.cornerImage->Image()->texCoords;
    // vMax less vMin is 0.25, the same as uMax, so the image spans a quarter of the texture each
    // way.
    EXPECT_FLOAT_EQ(uv.uMax, 0.25f);
    EXPECT_FLOAT_EQ(uv.vMin, 0.341796875f);
    EXPECT_FLOAT_EQ(uv.vMax, 0.591796875f);

    // A text line: from the page's left plus its padding, as wide as the page between its pads.
    TextObject* line = page.AddText("A line", true, kPageTextFont, 10.0f, 2.8f);
    EXPECT_EQ(line->rect.left, 648);
    // The top at 30 is the page's top at 20 plus the 10 passed to `AddText`.
    EXPECT_EQ(line->rect.top, PercentToPixels(30.0f));
    // 60 less both pads leaves 54.65 percent for the line.
    EXPECT_EQ(line->rect.right - line->rect.left, PercentToPixels(60.0f - 2.5f - 2.85f));
    EXPECT_EQ(line->color, PackArgb(palette::kAccentText)) << "highlighted lines take the title colour";
    EXPECT_EQ(line->format, platform::text_format::kWordBreak);
}

TEST_F(MenuTreeTest, HelpKeysShowThePagesOrTheTableOfAllKeysButNotInGameMode1)
{
    OrvoPages& pages = *core.overlay.pages;
    HotkeyActions& keys = core.hotkeyActions;
    StartRun();
    const struct {
        const char* key;
        bool pages, table;
    } steps[] = {
        {"pages", true, false}, {"table", false, true}, {"pages", true, false},
        {"pages", false, false}, {"table", false, true}, {"table", false, false},
    };
    for (const auto& step : steps) {
        keys.Run(std::string(step.key) == "pages" ? Operation::ToggleHelpPages : Operation::ToggleHelpTable);
        EXPECT_EQ(pages.Visible(), step.pages) << step.key;
        EXPECT_EQ(pages.keyTableVisible, step.table) << step.key;
    }
    EXPECT_EQ(pages.pages.Current()->titleString, core.camera.Current()->name);

    // After `Store(1)` neither key shows anything.
    Store(1);
    keys.Run(Operation::ToggleHelpPages);
    keys.Run(Operation::ToggleHelpTable);
    EXPECT_FALSE(pages.Visible());
    EXPECT_FALSE(pages.keyTableVisible);

    // With the cameras off the page says how to switch them on.
    Store(8);
    core.ToggleCameraSystem(false);
    keys.Run(Operation::ToggleHelpPages);
    EXPECT_TRUE(pages.Visible());
    EXPECT_EQ(pages.pages.Current(), pages.pages.hintPage);
    // Closing the menus closes the pages with them.
    core.overlay.ShowMenus(false);
    EXPECT_FALSE(pages.Visible());
}

TEST_F(MenuTreeTest, PageTextsAndTablesNameTheKeysAsBound)
{
    LoadTextCatalogueText("[PageOff]\ntitle = \"Off\"\nenable = \"Press {NextCamera} to start.\"\n");
    // The binding is changed before `StartOverlay`, so the texts built at start must carry the new
    // key.
    HotkeyList::Instance().Find(command::kNextCamera)->combo = KeyCombo{0x75, 1, 0};  // Ctrl + F6
    core.StartOverlay();
    const std::string key = HotkeyText(HotkeyList::Instance(), command::kNextCamera);
    EXPECT_EQ(core.overlay.pages->pages.hintPage->lines.front()->Text(), "Press " + key + " to start.");
    // The table on camera 1's page has to show the same rebound key text as the hint line.
    const MenuPanel& table = *core.overlay.pages->pages.Find(core.overlay.pages->PageName(1))->table;
    EXPECT_EQ(table.Key(0)->Text(), key) << "the attached camera's first row";
}

TEST_F(MenuTreeTest, TheStateBadgeShowsTheCurrentStatesSquareNameAndColour)
{
    int32_t state = 0;
    // The badge holds a pointer to `state` and reads it on each `Draw`, so changing the local is
    // enough.
    StateIndicator badge(*ActiveRenderer(), CameraStateIndicatorStates(), &state, 10.0f, 10.0f, 20.0f, 3.0f);
    badge.visible = true;
    const auto states = CameraStateIndicatorStates();
    for (state = 0; state < 3; ++state) {
        badge.Draw();
        for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(badge.rects[static_cast<size_t>(i)]->visible, i == state);
        EXPECT_EQ(badge.caption->Text(), states[static_cast<size_t>(state)].name);
        EXPECT_EQ(badge.caption->color, PackArgb(states[static_cast<size_t>(state)].color));
    }
    // 7 is past the three known states.
    state = 7;
    fake::Graphics().ClearDraws();
    badge.Draw();
    EXPECT_TRUE(fake::Graphics().QuadDraws().empty()) << "no square for a state it does not know";
    EXPECT_EQ(badge.caption->Text(), states[2].name) << "the caption stays as it was";
    badge.visible = false;
    fake::Graphics().ClearDraws();
    badge.Draw();
    // A hidden badge draws neither squares nor caption.
    EXPECT_TRUE(fake::Graphics().draws.empty());
}

TEST_F(MenuTreeTest, TheBadgeCountsTheFreeCameraAsFlownByHandAndHidesItWithTheMenus)
{
    StartRun();
    StateIndicator& badge = *core.overlay.stateIndicator;
    // Visibility is updated on a host frame, so each change is followed by `OnHostFrame` before it
    // is checked.
    core.OnHostFrame();
    EXPECT_TRUE(badge.visible) << "the attached camera with the menus closed";
    core.hotkeyActions.Run(Operation::ToggleFreeCamera);
    core.OnHostFrame();
    EXPECT_FALSE(badge.visible) << "the free camera with the menus closed";
    core.overlay.ShowMenus(true);
    core.OnHostFrame();
    ASSERT_TRUE(badge.visible);
    // With the menus open the free camera shows state 1's square and name.
    EXPECT_TRUE(badge.rects[1]->visible);
    EXPECT_EQ(badge.caption->Text(), CameraStateIndicatorStates()[1].name);
}

}  // namespace
}  // namespace orvo
