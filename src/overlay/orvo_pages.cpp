#include "overlay/orvo_pages.h"

#include <algorithm>

#include "settings/control_schemes.h"
#include "input/command_ids.h"
#include "input/command_table.h"
#include "input/hotkey_list.h"
#include "input/hotkey_text.h"
#include "overlay/key_rows.h"
#include "overlay/overlay_renderer.h"
#include "settings/text_catalogue.h"
#include "support/scrambled.h"

namespace orvo {

// What a camera's help page holds beyond its texts: the catalogue table and its key rows.
struct CameraPageContent {
    int32_t cameraId;
    const char* textTable;
    std::vector<KeyRow> rows;
};

namespace {

constexpr int32_t kGameModeWithoutFooters = 1;

bool IsModeAction(Operation operation)
{
    return operation == Operation::ModeAction || operation == Operation::ModeSecondaryAction;
}
constexpr int32_t kFreeCameraId = 0;

std::vector<CameraPageContent> CameraPageContents()
{
    using namespace command;
    const auto c = [](uint32_t id) { return static_cast<int32_t>(id); };
    return {
        {0, ORVO_TEXT("PageFreeCamera"), {}},
        {1, ORVO_TEXT("PageAttached"),
         {{c(kNextCamera), ""},
          {c(kPreviousCamera), ""},
          {c(kAutomaticMode), "", ORVO_TEXT("automatic")},
          {c(kPlaceNearCar), ""},
          {c(kOverlayMenus), ""},
          {c(kFreeCamera), ""}}},
        {2, ORVO_TEXT("PageTrackside"),
         {{c(kNextCamera), ""},
          {c(kPreviousCamera), ""},
          {c(kModeAction), "", ORVO_TEXT("sound")},
          {c(kModeActionAlt), "", ORVO_TEXT("newStands")},
          {c(kOverlayMenus), ""},
          {c(kFreeCamera), ""}}},
        {3, ORVO_TEXT("PageOrbit"),
         {{c(kNextCamera), ""},
          {c(kAutomaticMode), "", ORVO_TEXT("automatic")},
          {c(kModeAction), "", ORVO_TEXT("fixCentre")},
          {c(kPlaceNearCar), ""},
          {c(kOverlayMenus), ""},
          {c(kCarCompass), ""}}},
        {4, ORVO_TEXT("PageChase"),
         {{c(kNextCamera), ""},
          {c(kPreviousCamera), ""},
          {c(kModeAction), "", ORVO_TEXT("side")},
          {c(kOverlayMenus), ""},
          {c(kSecondMenus), ""},
          {c(kFreeCamera), ""}}},
        {5, ORVO_TEXT("PageTransition"),
         {{c(kModeAction), "", ORVO_TEXT("storeEnd")},
          {c(kModeActionAlt), "", ORVO_TEXT("storeStart")},
          {c(kModeSecondaryAction), "", ORVO_TEXT("recallEnd")},
          {c(kModeSecondaryActionAlt), "", ORVO_TEXT("recallStart")},
          {c(kAutomaticMode), "", ORVO_TEXT("automatic")},
          {c(kNextCamera), ""}}},
        {6, ORVO_TEXT("PageCarRelative"),
         {{c(kNextCamera), ""},
          {c(kAutomaticMode), "", ORVO_TEXT("automatic")},
          {c(kModeAction), "", ORVO_TEXT("pin")},
          {c(kModeActionAlt), "", ORVO_TEXT("recall")},
          {c(kPlaceNearCar), ""},
          {c(kOverlayMenus), ""}}},
        {7, ORVO_TEXT("PageLookAhead"),
         {{c(kNextCamera), ""},
          {c(kPreviousCamera), ""},
          {c(kOverlayMenus), ""},
          {c(kSecondMenus), ""},
          {c(kOverlayElement), ""},
          {c(kFreeCamera), ""}}},
        {8, ORVO_TEXT("PagePath"),
         {{c(kModeAction), "", ORVO_TEXT("record")},
          {c(kAutomaticMode), "", ORVO_TEXT("automatic")},
          {c(kPlaceNearCar), ""},
          {c(kAimAtCar), ""},
          {c(kOverlayMenus), ""},
          {c(kNextCamera), ""}}},
    };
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
    const size_t count = std::min(links_.cameraIds.size(), links_.cameraNames.size());
    for (size_t i = 0; i < count; ++i) pages.pageOfCamera[links_.cameraIds[i]] = links_.cameraNames[i] + suffix;
    const std::string footer = ORVO_TEXT("{HelpPages}: close this page      {HelpTable}: every key");
    footer_ = links_.hotkeys ? ExpandHotkeyPlaceholders(*links_.hotkeys, footer) : footer;
    CreatePages();
}

std::string CameraPageTextTable(int32_t cameraId)
{
    for (const CameraPageContent& content : CameraPageContents())
        if (content.cameraId == cameraId) return content.textTable;
    return {};
}

std::string CameraActionText(int32_t cameraId, uint32_t command)
{
    for (const CameraPageContent& content : CameraPageContents()) {
        if (content.cameraId != cameraId) continue;
        for (const KeyRow& row : content.rows)
            if (row.command == static_cast<int32_t>(command) && row.textKey) return GetText(content.textTable, row.textKey);
    }
    return {};
}

std::string OrvoPages::PageName(int32_t cameraId) const
{
    const auto found = pages.pageOfCamera.find(cameraId);
    return found == pages.pageOfCamera.end() ? std::string{} : found->second;
}

void OrvoPages::CreatePages()
{
    if (!ActiveRenderer()) return;
    const size_t count = std::min(links_.cameraIds.size(), links_.cameraNames.size());
    const std::vector<CameraPageContent> contents = CameraPageContents();
    for (size_t i = 0; i < count; ++i) {
        const int32_t id = links_.cameraIds[i];
        const auto content = std::find_if(contents.begin(), contents.end(),
                                          [id](const CameraPageContent& c) { return c.cameraId == id; });
        CreateCameraPage(id, links_.cameraNames[i], content == contents.end() ? nullptr : &*content);
    }
    CreateHintPage();
    CreateKeyTable();
    for (const auto& [name, page] : pages.pages) Finish(*page);
    if (!links_.cameraIds.empty()) ShowCameraPage(links_.cameraIds.front());
}

void OrvoPages::CreateCameraPage(int32_t id, const std::string& cameraName, const CameraPageContent* content)
{
    Page& page = pages.CreatePage(PageName(id), style_, cameraName);
    if (!content) return;
    SetTextTable(content->textTable);
    page.AppendText(GetText(ORVO_TEXT("intro")));
    page.AppendText(GetText(ORVO_TEXT("tip")), true, kPageTextFont, kParagraphGap);
    page.SetCursor(page.Cursor() + kTableGap);
    if (id == kFreeCameraId) {
        CreateSchemePages(page);
        return;
    }
    page.GetOrCreateTable().SetTitle(ORVO_TEXT("Keys for this camera"));
    AddKeyRows(page, links_.hotkeys, content->rows);
}

void OrvoPages::CreateSchemePages(Page& freeCamera)
{
    for (const SchemePageContent& content : SchemePageContents()) {
        const int32_t* mode = links_.freeCamMode;
        const int32_t scheme = content.scheme;
        Page& sub = pages.CreatePage({}, style_, {}, [mode, scheme] { return mode && *mode == scheme; }, &freeCamera);
        SetTextTable(content.textTable);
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
    std::erase_if(listed, [](const CommandRow& row) { return row.keyTablePlace == 0; });
    std::sort(listed.begin(), listed.end(),
              [](const CommandRow& a, const CommandRow& b) { return a.keyTablePlace < b.keyTablePlace; });
    modeActionRows_.clear();
    for (const CommandRow& row : listed) {
        if (IsModeAction(row.action.operation))
            modeActionRows_.push_back({row.id, static_cast<size_t>(table.Rows())});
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
    NameModeActions(cameraId);
    const auto found = pages.pageOfCamera.find(cameraId);
    if (found != pages.pageOfCamera.end()) pages.SwitchTo(found->second);
}

void OrvoPages::ShowHintPage()
{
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
    if (!flag) keyTableVisible = false;
}

void OrvoPages::TogglePages()
{
    if (!pages.visible) keyTableVisible = false;
    pages.visible = !pages.visible;
}

void OrvoPages::ToggleKeyTable()
{
    if (!keyTableVisible && pages.visible) pages.visible = false;
    keyTableVisible = !keyTableVisible;
}

void OrvoPages::Draw()
{
    pages.Draw();
    if (keyTableVisible && keyTable) keyTable->Draw();
}

}  // namespace orvo
