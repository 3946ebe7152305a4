/*
 * Builds every help page once, at construction, into the page set. Each linked camera gets a page
 * named after the camera plus " help"; the free camera's page holds one sub-page per control
 * scheme, and only the sub-page whose scheme matches the linked mode is shown. A cameras-off hint
 * page and a table of every key complete the set, and every page is then fitted and given its
 * corner image and footer. Showing a camera's page first rewrites the key table's camera-action
 * lines in that camera's own words. Opening either the pages or the key table through its toggle
 * closes the other.
 */
#include "overlay/orvo_pages.h"

#include <algorithm>

#include "camera/camera_ids.h"
#include "input/command_ids.h"
#include "input/command_table.h"
#include "input/hotkey_list.h"
#include "input/hotkey_text.h"
#include "overlay/camera_overlay_table.h"
#include "overlay/key_rows.h"
#include "overlay/overlay_renderer.h"
#include "settings/control_schemes.h"
#include "settings/text_catalogue.h"
#include "support/scrambled.h"

namespace orvo {

namespace {

// The one game mode in which UpdateOnGameModeChange hides every page footer; in any other mode the
// footers show.
constexpr int32_t kGameModeWithoutFooters = 1;

// The two operations whose key-table lines CreateKeyTable records, so that NameModeActions can
// reword them for each camera.
bool IsModeAction(Operation operation)
{
    return operation == Operation::ModeAction || operation == Operation::ModeSecondaryAction;
}

struct SchemePageContent {
    int32_t scheme;
    const char* textTable;
    std::vector<KeyRow> rows;
};

// One sub-page per control scheme, in this order of creation; only the chosen one is drawn.
std::vector<SchemePageContent> SchemePageContents()
{
    using namespace command;
    // Turns the uint32 command ids into the int32 command field of a row. Command rows leave their
    // second field empty, while kNoCommand rows carry a literal key text and a text key instead.
    const auto c = [](uint32_t id) { return static_cast<int32_t>(id); };
    return {
        {kSchemeEsdf, ORVO_TEXT("PageSchemeEsdf"),
         {{c(kMoveForward), ""},
          {c(kMoveBackward), ""},
          {c(kMoveLeft), ""},
          {c(kMoveRight), ""},
          {c(kMoveUp), ""},
          {c(kMoveDown), ""},
          {kNoCommand, ORVO_TEXT("Right drag"), ORVO_TEXT("rightDrag")},
          {kNoCommand, ORVO_TEXT("Wheel"), ORVO_TEXT("wheel")}}},
        {kSchemeLegacy, ORVO_TEXT("PageSchemeLegacy"),
         {{kNoCommand, ORVO_TEXT("Wheel"), ORVO_TEXT("wheel")},
          {kNoCommand, ORVO_TEXT("Shift + wheel"), ORVO_TEXT("shiftWheel")},
          {kNoCommand, ORVO_TEXT("Right drag"), ORVO_TEXT("rightDrag")},
          {kNoCommand, ORVO_TEXT("Left drag"), ORVO_TEXT("leftDrag")},
          {kNoCommand, ORVO_TEXT("Ctrl + wheel"), ORVO_TEXT("ctrlWheel")},
          {kNoCommand, ORVO_TEXT("Ctrl+Shift+wheel"), ORVO_TEXT("zoomWheel")},
          {c(kRollModifier), ORVO_TEXT(" + wheel")}}},
        {kSchemeXbox, ORVO_TEXT("PageSchemeXbox"),
         {{kNoCommand, ORVO_TEXT("Triggers"), ORVO_TEXT("triggers")},
          {kNoCommand, ORVO_TEXT("Left stick"), ORVO_TEXT("leftStick")},
          {kNoCommand, ORVO_TEXT("Right stick"), ORVO_TEXT("rightStick")},
          {kNoCommand, ORVO_TEXT("Y / X"), ORVO_TEXT("lens")},
          {kNoCommand, ORVO_TEXT("LB + Y / X"), ORVO_TEXT("roll")},
          {kNoCommand, ORVO_TEXT("LB + d-pad"), ORVO_TEXT("zoom")}}},
    };
}

}  // namespace

OrvoPages::OrvoPages(PagesLinks links, int32_t menuOpacity)
    : links_(std::move(links)), style_(StandardPageStyle(menuOpacity))
{
    const char* suffix = ORVO_TEXT(" help");
    // Only the shorter of the two lists is paired. For example, five ids and four names give four
    // pages, and the fifth id gets none.
    const size_t count = std::min(links_.cameraIds.size(), links_.cameraNames.size());
    for (size_t i = 0; i < count; ++i) pages.pageOfCamera[links_.cameraIds[i]] = links_.cameraNames[i] + suffix;
    const std::string footer = ORVO_TEXT("{HelpPages}: close this page      {HelpTable}: every key");
    // Replaces placeholders such as {HelpPages} with key text when a hotkey list is linked;
    // otherwise the raw template is used.
    footer_ = links_.hotkeys ? ExpandHotkeyPlaceholders(*links_.hotkeys, footer) : footer;
    // Runs after pageOfCamera is filled, because CreateCameraPage takes its page names from
    // PageName.
    CreatePages();
}

std::string CameraPageTextTable(int32_t cameraId)
{
    // Builds the whole camera table on every call. An id that is not in the table gives an empty
    // string.
    const std::vector<CameraOverlayRow> cameras = CameraOverlayTable();
    const CameraOverlayRow* camera = FindCameraOverlay(cameras, cameraId);
    return camera ? camera->pageTextTable : std::string{};
}

std::string CameraActionText(int32_t cameraId, uint32_t command)
{
    const std::vector<CameraOverlayRow> cameras = CameraOverlayTable();
    const CameraOverlayRow* camera = FindCameraOverlay(cameras, cameraId);
    if (!camera) return {};
    // The first row with this command and a text key wins. Rows without a text key are skipped, so
    // a camera that only lists the command returns empty.
    for (const KeyRow& row : camera->pageKeys)
        if (row.command == static_cast<int32_t>(command) && row.textKey) return GetText(camera->pageTextTable, row.textKey);
    return {};
}

std::string OrvoPages::PageName(int32_t cameraId) const
{
    const auto found = pages.pageOfCamera.find(cameraId);
    return found == pages.pageOfCamera.end() ? std::string{} : found->second;
}

void OrvoPages::CreatePages()
{
    // With no renderer no page is made and keyTable stays null, so NameModeActions and Draw's key
    // table do nothing.
    if (!ActiveRenderer()) return;
    const size_t count = std::min(links_.cameraIds.size(), links_.cameraNames.size());
    const std::vector<CameraOverlayRow> cameras = CameraOverlayTable();
    for (size_t i = 0; i < count; ++i) {
        const int32_t id = links_.cameraIds[i];
        CreateCameraPage(id, links_.cameraNames[i], FindCameraOverlay(cameras, id));
    }
    CreateHintPage();
    CreateKeyTable();
    // Runs only after all content, sub-pages included, has been added, so each page is fitted to
    // its final content.
    for (const auto& [name, page] : pages.pages) Finish(*page);
    // The first camera's page starts current, and its mode-action wording is applied to the key
    // table.
    if (!links_.cameraIds.empty()) ShowCameraPage(links_.cameraIds.front());
}

void OrvoPages::CreateCameraPage(int32_t id, const std::string& cameraName, const CameraOverlayRow* camera)
{
    // The titled page exists even when the camera has no overlay row; it is then left empty.
    Page& page = pages.CreatePage(PageName(id), style_, cameraName);
    if (!camera) return;
    // Must precede the GetText calls, because "intro" and "tip" resolve inside this camera's own
    // text table.
    SetTextTable(camera->pageTextTable);
    page.AppendText(GetText(ORVO_TEXT("intro")));
    page.AppendText(GetText(ORVO_TEXT("tip")), true, kPageTextFont, kParagraphGap);
    page.SetCursor(page.Cursor() + kTableGap);
    // The free camera shows its scheme sub-pages in place of a key table of its own; the return
    // skips the key rows.
    if (id == camera_id::kFree) {
        CreateSchemePages(page);
        return;
    }
    page.GetOrCreateTable().SetTitle(ORVO_TEXT("Keys for this camera"));
    AddKeyRows(page, links_.hotkeys, camera->pageKeys);
}

void OrvoPages::CreateSchemePages(Page& freeCamera)
{
    for (const SchemePageContent& content : SchemePageContents()) {
        const int32_t* mode = links_.freeCamMode;
        const int32_t scheme = content.scheme;
        // The sub-pages are unnamed children of the free camera's page. The predicate reads *mode
        // each time it is evaluated, so a change of scheme changes the table without a rebuild;
        // with a null mode pointer none of them shows.
        Page& sub = pages.CreatePage({}, style_, {}, [mode, scheme] { return mode && *mode == scheme; }, &freeCamera);
        SetTextTable(content.textTable);
        // kSchemeNames is indexed by the scheme id.
        sub.GetOrCreateTable().SetTitle(std::string(kSchemeNames[scheme]) + ORVO_TEXT(" scheme keys"));
        AddKeyRows(sub, links_.hotkeys, content.rows);
    }
}

void OrvoPages::CreateHintPage()
{
    SetTextTable(ORVO_TEXT("PageOff"));
    Page& page = pages.CreatePage(ORVO_TEXT("Cameras off"), style_, GetText(ORVO_TEXT("title")));
    page.AppendText(GetText(ORVO_TEXT("enable")));
    page.AppendText(GetText(ORVO_TEXT("disable")), false, kPageTextFont, kParagraphGap);
    page.AppendText(GetText(ORVO_TEXT("tip")), true, kPageTextFont, kParagraphGap);
    // Kept so that ShowHintPage can make this page current.
    pages.hintPage = &page;
}

void OrvoPages::CreateKeyTable()
{
    SetTextTable(ORVO_TEXT("PageAllKeys"));
    Page& page = pages.CreatePage(ORVO_TEXT("All keys"), style_, GetText(ORVO_TEXT("title")));
    page.AppendText(GetText(ORVO_TEXT("intro")));
    page.SetCursor(page.Cursor() + kTableGap);
    MenuPanel& table = page.GetOrCreateTable();
    // The commands the table lists, in their lines' order.
    std::vector<CommandRow> listed = CommandTable();
    // Rows with place 0 are left out, and the rest are ordered by ascending place. std::sort is
    // not stable, so rows sharing a place may come in any order.
    std::erase_if(listed, [](const CommandRow& row) { return row.keyTablePlace == 0; });
    std::sort(listed.begin(), listed.end(),
              [](const CommandRow& a, const CommandRow& b) { return a.keyTablePlace < b.keyTablePlace; });
    modeActionRows_.clear();
    for (const CommandRow& row : listed) {
        if (IsModeAction(row.action.operation))
            modeActionRows_.push_back({row.id, static_cast<size_t>(table.Rows())});
        // The key column stays empty when no hotkey list is linked.
        table.AddRow(links_.hotkeys ? HotkeyText(*links_.hotkeys, row.id) : std::string{}, CommandText(row.name));
    }
    keyTable = &page;
}

void OrvoPages::NameModeActions(int32_t cameraId)
{
    if (!keyTable) return;
    MenuPanel& table = keyTable->GetOrCreateTable();
    for (const auto& [command, line] : modeActionRows_) {
        std::string what = CameraActionText(cameraId, command);
        // The shared "unusedAction" wording fills any line that this camera's page does not
        // describe.
        if (what.empty()) what = GetText(ORVO_TEXT("PageAllKeys"), ORVO_TEXT("unusedAction"));
        if (TextObject* value = table.Value(line)) value->SetText(what);
    }
}

void OrvoPages::Finish(Page& page)
{
    page.FitToContent();
    page.PlaceCornerImage(links_.overlayTexture);
    page.SetFooter(footer_);
}

void OrvoPages::ShowCameraPage(int32_t cameraId)
{
    // Rewording happens even for an id without a page, in which case the current page stays
    // unchanged.
    NameModeActions(cameraId);
    const auto found = pages.pageOfCamera.find(cameraId);
    if (found != pages.pageOfCamera.end()) pages.SwitchTo(found->second);
}

void OrvoPages::ShowHintPage()
{
    // Sets current directly rather than going through SwitchTo by name.
    if (pages.hintPage) pages.current = pages.hintPage;
}

void OrvoPages::UpdateOnGameModeChange(int32_t gameMode)
{
    for (const auto& [name, page] : pages.pages)
        if (page->footer) page->footer->visible = gameMode != kGameModeWithoutFooters;
}

void OrvoPages::SetVisible(bool flag)
{
    pages.visible = flag;
    // Showing leaves the key table as it was; only hiding forces it off.
    if (!flag) keyTableVisible = false;
}

void OrvoPages::TogglePages()
{
    if (!pages.visible) keyTableVisible = false;
    pages.visible = !pages.visible;
}

void OrvoPages::ToggleKeyTable()
{
    // Opening the key table hides the pages, just as opening the pages in TogglePages hides the
    // key table.
    if (!keyTableVisible && pages.visible) pages.visible = false;
    keyTableVisible = !keyTableVisible;
}

void OrvoPages::Draw()
{
    pages.Draw();
    // The key table draws after the page set, so it lands on top, whatever the pages' visibility.
    if (keyTableVisible && keyTable) keyTable->Draw();
}

}  // namespace orvo
