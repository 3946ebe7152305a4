/*
 * Draws and drives the plug-in's page in the host menu through the host's drawing calls, keeps its
 * rows in step with the live settings, and lays out the banner and notice for the artwork. Load
 * stores the file paths, fills the rows from the settings and lays out both pictures for the
 * window. Draw runs on each frame the host shows the page and sets drawnThisFrame. FrameEpilogue,
 * at the end of the frame, then draws the artwork, or fires the closed hook when Draw was not
 * called. Input moves the selection, steps a value or runs an action row, then writes both value
 * rows into the live settings.
 */
#include "host/front_end_page.h"

#include "settings/control_schemes.h"
#include "host/front_end_rows.h"
#include "platform/clock.h"
#include "settings/settings_block.h"
#include "settings/settings_file.h"
#include "support/folders.h"
#include "support/log.h"
#include "support/sized_text.h"

namespace orvo {
namespace {

using namespace host_game;

// Narrower windows than this show the banner from the left edge.
constexpr float kWideAspect = 1.338f;

constexpr int32_t kFontBody = 0;
constexpr int32_t kFontTitle = 1;
constexpr int32_t kFontCaption = 3;
constexpr int32_t kColourEntry = 3;
constexpr int32_t kColourHeading = 4;
constexpr int32_t kColourParam = 64;

constexpr float kLabelX = 73.0f;
constexpr float kValueX = 273.0f;
constexpr float kRowTop = 70.0f;
constexpr float kRowHeight = 21.0f;
constexpr float kRightColumnX = 470.0f;

const char* const kTwoValues[] = {"Off", "On"};

[[nodiscard]] float NowSeconds() { return static_cast<float>(platform::TickCountMs()) / 1000.0f; }

// Action rows have no values. A count of zero makes StepValue leave them alone and makes ValueText
// return "".
[[nodiscard]] int32_t ValueCount(FrontEndRowKind kind)
{
    switch (kind) {
        case FrontEndRowKind::TwoValues: return 2;
        case FrontEndRowKind::ThreeValues: return kSchemeCount;
        default: return 0;
    }
}

// The value text, or "" for an action row or a value outside its kind.
[[nodiscard]] const char* ValueText(const FrontEndRow& row)
{
    // This range check keeps the array lookups below inside kTwoValues and kSchemeNames.
    if (row.value < 0 || row.value >= ValueCount(row.kind)) return "";
    return row.kind == FrontEndRowKind::TwoValues ? kTwoValues[row.value] : kSchemeNames[row.value];
}

void StepValue(FrontEndRow& row, int32_t step)
{
    const int32_t count = ValueCount(row.kind);
    if (count == 0) return;
    const int32_t next = row.value + step;
    // Values wrap around: with a count of 3, stepping up from 2 gives 0 and stepping down from 0
    // gives 2.
    row.value = next < 0 ? count - 1 : next >= count ? 0 : next;
}

// A height of zero or less counts as narrow, so nothing divides by it.
[[nodiscard]] bool IsNarrow(float w, float h) { return h <= 0.0f || w / h < kWideAspect; }

[[nodiscard]] float LeftEdge(float w, float h, float wideOffsetPercent)
{
    // For a narrow window the offset is -50, so the left edge is 0. At 1920 x 1080 with -38.5:
    // 1080 * 1.338 / 1920 is about 0.7526, times -38.5 is about -28.98 percent of 1920, or -556.4,
    // plus 960 gives about 403.6.
    const float offset = IsNarrow(w, h) ? -50.0f : (h * kWideAspect / w) * wideOffsetPercent;
    return offset / 100.0f * w + w / 2.0f;
}

struct CreditLine {
    float y;
    int32_t colour;
    const char* text;
};

}  // namespace

std::array<float, 16> BannerTransform(float w, float h)
{
    // The scale maps the picture's 345 pixels to 37.4% of the window height; at h = 1080 it is
    // about 1.171.
    const float scale = h * 0.374f / 345.0f;
    return {scale, 0, 0, 0,  //
            0, scale, 0, 0,  //
            0, 0, 1, 0,      //
            LeftEdge(w, h, -38.5f), h * 0.544f, 0, 1};
}

platform::Rect NoticeRect(float w, float h)
{
    const float left = LeftEdge(w, h, -38.4f);
    const float top = 0.925f * h;
    // On narrow windows the notice is 0.85 h wide; on wide ones it is stretched by kWideAspect.
    const float width = IsNarrow(w, h) ? 0.85f * h : 0.85f * h * kWideAspect;
    return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(left + width),
            static_cast<int32_t>(top + 0.14f * h)};
}

void FrontEndPage::SyncRowsFromSettings()
{
    const Settings& live = LiveSettings();
    // The bool setting becomes row value 0 or 1.
    FrontEndRows()[kRowEnablePlugin].value = live.pluginEnabled;
    FrontEndRows()[kRowFreeCameraScheme].value = live.freeCamMode;
}

void FrontEndPage::Load(const PluginPaths& paths, const platform::Rect& window)
{
    settingsFile_ = paths.settingsFile;
    hotkeyFile_ = paths.hotkeyFile;
    backupFolder_ = paths.backupFolder;
    versionText_ = paths.versionText;
    // The settings file was read before the page loads; show what it said from the start.
    SyncRowsFromSettings();

    const float w = static_cast<float>(window.Width());
    const float h = static_cast<float>(window.Height());
    BannerSprite sprite;
    sprite.transform = BannerTransform(w, h);
    sprite.visible = true;
    sprite.laidOutFor = window;
    if (artwork) {
        sprite.hasTexture = artwork->LoadBanner(paths.bannerImage);
        if (sprite.hasTexture)
            LogWrite(ORVO_TEXT("Picture read from %s"), paths.bannerImage.c_str());
        else
            LogWrite(ORVO_TEXT("Picture %s could not be read; Orvo's page goes without it"), paths.bannerImage.c_str());
    }
    banner = sprite;

    NoticeLine line;
    line.text = ORVO_SIZED_TEXT("Orvo takes over the camera during a run: press the camera key to fly freely, cut "
                                "between trackside views or ride with the car. Open the Orvo menu in a run for all "
                                "settings.",
                                172);
    line.rect = NoticeRect(w, h);
    notice = line;
    if (artwork) artwork->CreateNotice(*notice);
}

void FrontEndPage::Draw(HostGame* game)
{
    drawnThisFrame = true;
    // The first Draw after the page was closed counts as opening it and fires the opened hook
    // once.
    if (!shown) {
        if (hooks.opened) hooks.opened();
        shown = true;
    }
    // Without a game object only the shown bookkeeping happens, so FrameEpilogue still sees the
    // page as drawn.
    if (!game) return;
    if (hooks.demoShowsFirstScene && hooks.demoShowsFirstScene()) DrawDemoCaption(game);
    if (!settingsVisible) return;
    DrawHeader(game);
    DrawRows(game);
    // The status line shows for kStatusSeconds after SetStatus and then stops being drawn.
    if (statusShown && NowSeconds() - statusTime < kStatusSeconds) {
        TextColour(game, 0.5f, 1.0f, 0.3f, 1.0f);
        Text(game, kLabelX, 180.0f, statusText.c_str());
    }
}

void FrontEndPage::DrawDemoCaption(HostGame* game)
{
    Font(game, kFontCaption);
    ColourChoice(game, kColourEntry);
    ColourParamA(game, kColourParam);
    Text(game, 8.0f, 88.0f, ORVO_TEXT("Orvo camera demonstration"));
    Text(game, 8.0f, 109.0f, ORVO_TEXT("Trackside views cut along the stage as the car passes"));
    Font(game, kFontBody);
    ColourChoice(game, kColourHeading);
    ColourParamB(game, kColourParam);
    Text(game, 8.0f, 442.0f, "Switch scenes with TAB, or use Orvo Freecam.");
}

void FrontEndPage::DrawHeader(HostGame* game)
{
    Backdrop(game, 570.0f, 0.0f, 0.0f, 480.0f);
    ColourChoice(game, kColourHeading);
    Font(game, kFontTitle);
    Text(game, kLabelX, 49.0f, kDisplayName);
    ColourChoice(game, kColourHeading);
    HeaderDivider(game, 455.0f, 49.0f, 3.0f, 165.0f);
    Font(game, kFontBody);
    const CreditLine credits[] = {
        {54.0f, kColourHeading, ORVO_TEXT("Made by")},
        {72.5f, kColourEntry, ORVO_TEXT("The Orvo developers")},
        {97.9f, kColourHeading, ORVO_TEXT("With thanks to")},
        {116.4f, kColourEntry, ORVO_TEXT("everyone who tested")},
        {141.8f, kColourEntry, ORVO_TEXT("the early builds")},
    };
    for (const CreditLine& line : credits) {
        ColourChoice(game, line.colour);
        Text(game, kRightColumnX, line.y, line.text);
    }
    ColourChoice(game, kColourHeading);
    Text(game, kRightColumnX, 174.1f, ORVO_TEXT("Version"));
    ColourChoice(game, kColourEntry);
    Text(game, kRightColumnX, 192.6f, versionText_.c_str());
    ColourChoice(game, kColourHeading);
}

void FrontEndPage::DrawRows(HostGame* game)
{
    Font(game, kFontTitle);
    // The highlight moves one row height per row: with row 2 selected its top is 68 + 42 = 110.
    Box(game, 0.0f, 68.0f + kRowHeight * static_cast<float>(selectedRow), 258.0f, kRowHeight);
    Box(game, 258.0f, 49.0f, 3.0f, 165.0f);
    ColourChoice(game, kColourEntry);
    for (int r = 0; r < kFrontEndRowCount; ++r) {
        const FrontEndRow& row = FrontEndRows()[r];
        const float y = kRowTop + kRowHeight * static_cast<float>(r);
        Text(game, kLabelX, y, row.label);
        if (row.kind != FrontEndRowKind::Action) Text(game, kValueX, y, ValueText(row));
    }
}

int32_t FrontEndPage::Input(uint32_t, bool up, bool down, bool left, bool right, bool select)
{
    auto& rows = FrontEndRows();
    // A selection outside the rows is put back on the first row before it is used to index rows.
    if (selectedRow < 0 || selectedRow >= kFrontEndRowCount) {
        LogWrite(ORVO_SIZED_TEXT("Selected row of the Orvo page was outside its four rows; back on the first", 74));
        selectedRow = 0;
    }
    // Select acts only on the two action rows; on a select frame the arrow keys are ignored.
    if (select) {
        if (selectedRow == kRowSaveSettings) {
            const bool saved = SaveSettings(settingsFile_, LiveSettings());
            SetStatus(saved ? ORVO_SIZED_TEXT("Settings stored.", 16) : ORVO_TEXT("Settings NOT saved, see the log."));
        } else if (selectedRow == kRowFactoryRestore) {
            FactoryRestore();
            SyncRowsFromSettings();
            SetStatus(ORVO_SIZED_TEXT("Factory settings now in use", 27));
        }
    } else {
        if (up) selectedRow = selectedRow == 0 ? kFrontEndRowCount - 1 : selectedRow - 1;
        else if (down) selectedRow = selectedRow == kFrontEndRowCount - 1 ? 0 : selectedRow + 1;
        // When left and right are both held, left wins.
        if (left || right) StepValue(rows[selectedRow], left ? -1 : 1);
    }
    Settings& live = LiveSettings();
    // Both settings are written back on every call, changed or not, and the returned value is the
    // free-camera scheme now in force.
    live.pluginEnabled = rows[kRowEnablePlugin].value != 0 ? 1 : 0;
    live.freeCamMode = rows[kRowFreeCameraScheme].value;
    return live.freeCamMode;
}

void FrontEndPage::FactoryRestore()
{
    // The defaults go live first. Then the old settings file is backed up before the defaults are
    // saved over it.
    LiveSettings() = DefaultSettings();
    DatedBackup(settingsFile_, backupFolder_);
    SaveSettings(settingsFile_, LiveSettings());
    if (hooks.schemeRestored) hooks.schemeRestored();
    // Without the file, the next start writes the default bindings.
    DatedBackup(hotkeyFile_, backupFolder_);
}

void FrontEndPage::SetStatus(const char* text)
{
    statusText = text;
    statusShown = true;
    statusTime = NowSeconds();
}

void FrontEndPage::FrameEpilogue()
{
    // Not drawn this frame means the host stopped showing the page, so the closed hook runs once
    // and shown is cleared.
    if (!drawnThisFrame) {
        if (shown) {
            if (hooks.closed) hooks.closed();
            shown = false;
        }
        return;
    }
    // The banner and notice are drawn only while the settings rows are visible and an artwork
    // exists.
    if (banner && settingsVisible && artwork) {
        if (banner->visible && banner->hasTexture) artwork->DrawBanner(*banner);
        if (notice) artwork->DrawNotice();
    }
    // Cleared with or without a banner: otherwise a page that never got its banner would
    // never count as closed and its key bindings would stay on in the game.
    drawnThisFrame = false;
}

}  // namespace orvo
