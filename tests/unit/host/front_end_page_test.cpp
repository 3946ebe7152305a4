/*
 * Tests FrontEndPage against a recording artwork object and temporary settings paths. Input moves
 * the selected row and steps row values, mirroring them into LiveSettings. Draw issues host calls
 * that RecordingHostGame records. FrameEpilogue draws the banner and notice, or closes a page that
 * was not drawn that frame. FrontEndRows() and LiveSettings() are shared, so SetUp resets them and
 * Load reads the paths again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "front_end_expected_calls.h"
#include "host/front_end_page.h"
#include "host/front_end_rows.h"
#include "log_capture.h"
#include "platform/fake/fake_platform.h"
#include "recording_host_game.h"
#include "settings/settings_block.h"
#include "settings/settings_file.h"
#include "support/folders.h"
#include "test_support.h"
#include "unwritable_folder.h"

namespace orvo {
namespace {

// Records what the page asks of its artwork: the banner path, the notice text and how often each
// is drawn. Setting bannerLoads to false makes LoadBanner report a failure.
struct RecordingArtwork : FrontEndArtwork {
    bool LoadBanner(const std::string& imagePath) override
    {
        loadedFrom = imagePath;
        return bannerLoads;
    }
    void DrawBanner(const BannerSprite&) override { ++bannersDrawn; }
    void CreateNotice(const NoticeLine& line) override { noticeText = line.text; }
    void DrawNotice() override { ++noticesDrawn; }

    bool bannerLoads = true;
    std::string loadedFrom;
    std::string noticeText;
    int bannersDrawn = 0;
    int noticesDrawn = 0;
};

class FrontEndPageTest : public ::testing::Test {
protected:
    // All paths point into a temporary folder; the hooks only count calls, so tests can check that
    // the page opened, closed or restored exactly once.
    void SetUp() override
    {
        fake::ResetSystem();
        LiveSettings() = DefaultSettings();
        paths.versionText = "1.0.0.0";
        paths.settingsFile = folder.File("settings.ini");
        paths.hotkeyFile = folder.File("hotkeys.toml");
        paths.backupFolder = folder.File("backups");
        paths.bannerImage = folder.File("banner.png");
        page.artwork = &artwork;
        page.hooks.opened = [this] { ++opened; };
        page.hooks.closed = [this] { ++closed; };
        page.hooks.schemeRestored = [this] { ++restored; };
        page.Load(paths, {0, 0, 800, 600});
    }

    // The first argument to Input is always 0; the return value is compared later with the scheme
    // row's value.
    int32_t Press(bool up, bool down, bool left, bool right, bool select = false)
    {
        return page.Input(0, up, down, left, right, select);
    }

    test::TempFolder folder;
    PluginPaths paths;
    RecordingArtwork artwork;
    FrontEndPage page;
    int opened = 0;
    int closed = 0;
    int restored = 0;
};

TEST_F(FrontEndPageTest, NavigationWraps)
{
    struct Case {
        int32_t from;
        bool up, down;
        int32_t to;
    };
    // The page has four rows, 0 to 3: Up from 0 wraps to 3 and Down from 3 wraps to 0. Up and Down
    // together from 2 give 1, so Up takes precedence.
    const Case cases[] = {{0, true, false, 3}, {3, false, true, 0}, {1, true, false, 0},
                          {2, false, true, 3}, {2, true, true, 1}};
    for (const Case& c : cases) {
        page.selectedRow = c.from;
        Press(c.up, c.down, false, false);
        EXPECT_EQ(page.selectedRow, c.to) << c.from;
    }
}

TEST_F(FrontEndPageTest, ValuesStepWithinTheirKindAndReachTheLiveSettings)
{
    struct Case {
        int row;
        int32_t value;
        bool left, right;
        int32_t expected;
    };
    // The scheme row holds 0 to 2 and wraps. 7 going right comes back to 0 and -3 going left lands
    // on 2; left and right together from 1 give 0, so left takes precedence. The enable row
    // toggles between 0 and 1.
    const Case cases[] = {
        {kRowEnablePlugin, 0, true, false, 1},      // Off -> On
        {kRowEnablePlugin, 1, false, true, 0},      // On -> Off
        {kRowFreeCameraScheme, 2, false, true, 0},  // XBOX -> Legacy
        {kRowFreeCameraScheme, 0, true, false, 2},  // Legacy -> XBOX
        {kRowFreeCameraScheme, 1, true, true, 0},   // left wins
        {kRowFreeCameraScheme, 7, false, true, 0},  // out of range: back in
        {kRowFreeCameraScheme, -3, true, false, 2},
        {kRowSaveSettings, 0, true, false, 0},      // actions have no value
    };
    for (const Case& c : cases) {
        // SetUp runs again for each case so the rows, live settings and page start from the
        // defaults.
        SetUp();
        page.selectedRow = c.row;
        FrontEndRows()[c.row].value = c.value;
        const int32_t scheme = Press(false, false, c.left, c.right);
        EXPECT_EQ(FrontEndRows()[c.row].value, c.expected) << c.row << " from " << c.value;
        EXPECT_EQ(scheme, FrontEndRows()[kRowFreeCameraScheme].value);
        // After every press, freeCamMode equals the scheme row, and pluginEnabled is true exactly
        // when the enable row is nonzero.
        EXPECT_EQ(LiveSettings().freeCamMode, FrontEndRows()[kRowFreeCameraScheme].value);
        EXPECT_EQ(LiveSettings().pluginEnabled, FrontEndRows()[kRowEnablePlugin].value != 0);
    }
}

TEST_F(FrontEndPageTest, SelectActsOnlyOnTheActionRowsAndIgnoresNavigation)
{
    for (int row : {kRowEnablePlugin, kRowFreeCameraScheme}) {
        page.selectedRow = row;
        // Select with Up and Left pressed on a value row neither moves the selection nor steps a
        // value, shows no status and writes no settings file; the rows keep their defaults of 1
        // and 0.
        Press(true, false, true, false, true);
        EXPECT_EQ(page.selectedRow, row);
        EXPECT_EQ(FrontEndRows()[kRowEnablePlugin].value, 1);
        EXPECT_EQ(FrontEndRows()[kRowFreeCameraScheme].value, 0);
        EXPECT_FALSE(page.statusShown);
        EXPECT_FALSE(std::filesystem::exists(paths.settingsFile));
    }
}

TEST_F(FrontEndPageTest, SavingShowsAStatusForTwoAndAHalfSeconds)
{
    // A known tick count gives the status timer a fixed start; menuOpacity is changed so the saved
    // file has to reflect the live settings rather than the defaults.
    fake::System().tickCountMs = 100000;
    LiveSettings().menuOpacity = 33;
    page.selectedRow = kRowSaveSettings;
    Press(false, false, false, false, true);
    EXPECT_EQ(test::ReadText(paths.settingsFile), FormatSettingsText(LiveSettings()));

    auto statusDrawn = [&] {
        sim::RecordingHostGame game;
        page.Draw(&game);
        for (const auto& call : game.calls)
            if (call.slot == host_game::kTextSlot && call.text == page.statusText) return true;
        return false;
    };
    // The status is still drawn 2499 ms after the save and gone at 2500 ms.
    fake::AdvanceTime(2499);
    EXPECT_TRUE(statusDrawn());
    fake::AdvanceTime(1);
    EXPECT_FALSE(statusDrawn());
}

TEST_F(FrontEndPageTest, AFailedSaveSaysSoAndLogs)
{
    test::LogCapture log;
    // Reloading with a path in an unwritable folder makes the save fail: the status text contains
    // NOT and exactly one log line is added.
    test::UnwritableFolder readOnly;
    paths.settingsFile = readOnly.File("settings.ini");
    page.Load(paths, {0, 0, 800, 600});
    const size_t linesBefore = log.Lines().size();
    page.selectedRow = kRowSaveSettings;
    Press(false, false, false, false, true);
    EXPECT_NE(page.statusText.find("NOT"), std::string::npos);
    EXPECT_EQ(log.Lines().size(), linesBefore + 1);
}

TEST_F(FrontEndPageTest, FactoryRestoreKeepsOneBackupPerDay)
{
    // Each restore writes settings and hotkey files tagged with the local date text, changes the
    // live settings, syncs the rows and selects the restore row. Two restores on one date leave 2
    // backups; a new date adds 2 more, for 4.
    auto restore = [&](const char* date) {
        fake::System().localDateText = date;
        test::WriteText(paths.settingsFile, std::string("settingsVersion = 1.0.4\n; ") + date + "\n");
        test::WriteText(paths.hotkeyFile, std::string("version = \"1.0.9\"\n# ") + date + "\n");
        LiveSettings().freeCamMode = 2;
        LiveSettings().pluginEnabled = 0;
        FrontEndPage::SyncRowsFromSettings();
        page.selectedRow = kRowFactoryRestore;
        Press(false, false, false, false, true);
    };
    restore("20260301");
    restore("20260301");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(paths.backupFolder), {}), 2)
        << "one settings and one hotkey backup";
    restore("20260302");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(paths.backupFolder), {}), 4);
    EXPECT_NE(test::ReadText(JoinPath(paths.backupFolder, "20260302_hotkeys.toml")).find("20260302"),
              std::string::npos);

    // After a restore the live settings match the defaults byte for byte, the rows show 1 and 0,
    // the settings file holds the default text and the hotkey file is removed; the restored hook
    // ran once per restore, 3 times.
    EXPECT_EQ(std::memcmp(&LiveSettings(), &DefaultSettings(), sizeof(Settings)), 0);
    EXPECT_EQ(FrontEndRows()[kRowEnablePlugin].value, 1);
    EXPECT_EQ(FrontEndRows()[kRowFreeCameraScheme].value, 0);
    EXPECT_EQ(test::ReadText(paths.settingsFile), FormatSettingsText(DefaultSettings()));
    EXPECT_FALSE(std::filesystem::exists(paths.hotkeyFile)) << "the next start writes the default bindings";
    EXPECT_EQ(restored, 3);
    EXPECT_EQ(page.statusText.size(), 27u);
}

TEST_F(FrontEndPageTest, AnInvalidRowIsLoggedAndReset)
{
    test::LogCapture log;
    // Row 9 is outside 0 to 3: one log line is written, the selection resets to 0, and Down then
    // moves it to 1.
    page.selectedRow = 9;
    Press(false, true, false, false);
    EXPECT_EQ(page.selectedRow, 1) << "reset to the first row, then moved";
    ASSERT_EQ(log.Lines().size(), 1u);
}

TEST_F(FrontEndPageTest, DrawsTheRowsThroughTheHostInOrder)
{
    sim::RecordingHostGame game;
    page.selectedRow = 2;
    FrontEndRows()[kRowFreeCameraScheme].value = 2;
    page.Draw(&game);
    EXPECT_EQ(test::Describe(game.calls), test::Describe(test::ExpectedPageCalls(2, "On", "XBOX", "1.0.0.0")));

    // 5 is not an On/Off value, so the expected calls give that row an empty text.
    FrontEndRows()[kRowEnablePlugin].value = 5;
    game.calls.clear();
    page.Draw(&game);
    EXPECT_EQ(test::Describe(game.calls), test::Describe(test::ExpectedPageCalls(2, "", "XBOX", "1.0.0.0")))
        << "a value outside its kind shows as an empty text";
}

TEST_F(FrontEndPageTest, TheDemonstrationHidesTheRowsAndShowsItsCaption)
{
    sim::RecordingHostGame game;
    // With the settings hidden and the first scene shown, Draw makes exactly 9 calls: a font call
    // with 3.0, a colour call with 64, and the caption last. The epilogue then draws no banner.
    page.settingsVisible = false;
    page.hooks.demoShowsFirstScene = [] { return true; };
    page.Draw(&game);
    ASSERT_EQ(game.calls.size(), 9u);
    EXPECT_EQ(game.calls[0].slot, host_game::kFontSlot);
    EXPECT_EQ(game.calls[0].numbers[0], 3.0f);
    EXPECT_EQ(game.calls[2].slot, host_game::kColourParamSlotA);
    EXPECT_EQ(game.calls[2].numbers[0], 64.0f);
    EXPECT_EQ(game.calls[8].text, "Switch scenes with TAB, or use Orvo Freecam.");
    page.FrameEpilogue();
    EXPECT_EQ(artwork.bannersDrawn, 0) << "no banner behind the demonstration";
}

TEST_F(FrontEndPageTest, TheFrameEpilogueDrawsThePicturesAndClosesAPageNoLongerDrawn)
{
    sim::RecordingHostGame game;
    // Two draws in one frame still open the page once; the epilogue draws each picture once and
    // clears drawnThisFrame.
    page.Draw(&game);
    page.Draw(&game);
    EXPECT_EQ(opened, 1);
    page.FrameEpilogue();
    EXPECT_EQ(artwork.bannersDrawn, 1);
    EXPECT_EQ(artwork.noticesDrawn, 1);
    EXPECT_FALSE(page.drawnThisFrame);

    // An epilogue without a draw before it closes the page; a second one does not close it again
    // or draw the banner.
    page.FrameEpilogue();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(page.shown);
    page.FrameEpilogue();
    EXPECT_EQ(closed, 1) << "closed once";
    EXPECT_EQ(artwork.bannersDrawn, 1);
}

TEST_F(FrontEndPageTest, APageWithoutPicturesStillCloses)
{
    // A page that was never loaded and has no artwork still closes once. A banner that fails to
    // load is skipped, while the notice is still drawn.
    FrontEndPage bare;
    bare.hooks.closed = [this] { ++closed; };
    sim::RecordingHostGame game;
    bare.Draw(&game);
    bare.FrameEpilogue();
    bare.FrameEpilogue();
    EXPECT_EQ(closed, 1);

    artwork.bannerLoads = false;
    page.Load(paths, {0, 0, 800, 600});
    page.Draw(&game);
    page.FrameEpilogue();
    EXPECT_EQ(artwork.bannersDrawn, 0) << "a picture that did not load is not drawn";
    EXPECT_EQ(artwork.noticesDrawn, 1);
}

TEST_F(FrontEndPageTest, LayoutFollowsTheWindowShape)
{
    EXPECT_EQ(artwork.loadedFrom, paths.bannerImage);
    // The notice text built by Load has 172 characters.
    EXPECT_EQ(artwork.noticeText.size(), 172u);

    // 4:3 is narrower than the banner: it starts at the left edge.
    const auto narrow = BannerTransform(800, 600);
    // The scale is height * 0.374 / 345, so at 600 it is about 0.650. The vertical offset is 0.544
    // * height: 326.4 at 600 and 391.68 at 720.
    EXPECT_FLOAT_EQ(narrow[0], 600 * 0.374f / 345);
    EXPECT_FLOAT_EQ(narrow[5], narrow[0]);
    EXPECT_FLOAT_EQ(narrow[10], 1.0f);
    EXPECT_FLOAT_EQ(narrow[12], 0.0f);
    EXPECT_FLOAT_EQ(narrow[13], 326.4f);
    const platform::Rect narrowNotice = NoticeRect(800, 600);
    EXPECT_EQ(narrowNotice.left, 0);
    // The notice top is 0.925 * height: 555 at 600 and 666 at 720.
    EXPECT_EQ(narrowNotice.top, 555);
    EXPECT_EQ(narrowNotice.right, 510);
    EXPECT_EQ(narrowNotice.bottom, 639);

    const auto wide = BannerTransform(1280, 720);
    EXPECT_NEAR(wide[12], 269.1f, 0.05f);
    EXPECT_FLOAT_EQ(wide[13], 391.68f);
    const platform::Rect wideNotice = NoticeRect(1280, 720);
    EXPECT_EQ(wideNotice.left, 270);
    EXPECT_EQ(wideNotice.top, 666);
    EXPECT_EQ(wideNotice.right, 1088);
    EXPECT_EQ(wideNotice.bottom, 766);

    // A zero-sized window gives a zero-width notice instead of a NaN.
    const platform::Rect none = NoticeRect(0, 0);
    EXPECT_EQ(none.right, 0) << "no window, no NaN";
}

}  // namespace
}  // namespace orvo
