/*
 * Builds and runs the overlay's menu tree. The constructor maps camera ids to menu names, creates
 * every shared sub-menu and the menu of each camera present, lays them out with hint panels, and
 * then sets up two read-out menus. Sub-menus link to each other through MenuName and return to
 * whichever menu opened them. DrawReadouts reads fresh values from the camera before rendering
 * each read-out.
 */
#include "overlay/orvo_overlay_menus.h"

#include <algorithm>
#include <iterator>

#include "input/command_ids.h"
#include "input/hotkey_list.h"
#include "input/hotkey_text.h"
#include "overlay/camera_overlay_table.h"
#include "overlay/menu_tree_items.h"
#include "overlay/overlay_renderer.h"
#include "overlay/text_palette.h"
#include "settings/settings_block.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

using namespace menu_tree;

// In this game mode, UpdateOnGameModeChange turns off the panel of every menu.
constexpr int32_t kGameModeWithoutPanels = 1;

// Key hints at the foot of every menu, below its tallest description.
constexpr float kHintGap = 1.0f;
constexpr float kHintKeyColumn = 11.0f;
constexpr int32_t kHintFont = 0;
constexpr Rgba kHintKeyColor = palette::kAccentText;

// The companion panel's backdrop ends this far above the menus; its rows sit this far inside it.
constexpr float kCompanionGap = 0.8f;
constexpr float kCompanionPad = 0.6f;

// Descriptions start this far below the last row.
constexpr float kDescriptionGap = 1.0f;

// The read-outs sit at the right edge of the screen, whatever its aspect ratio.
constexpr float kReadoutWidth = 36.5f;
constexpr float kReadoutMargin = 5.5f;
constexpr float kLiveDataTop = 20.0f;
constexpr float kFramingTop = 6.0f;

// Copies the standard style and moves it to the right edge, in units where the screen height is
// 100. At 1920×1080 the width is 177.8, so left is 177.8 − 5.5 − 36.5 = 135.8. Without a renderer
// a 4:3 screen (133.3) is assumed, and a zero height gives 133.
MenuStyle ReadoutStyle(const MenuStyle& standard, float top, size_t rows)
{
    MenuStyle s = standard;
    const OverlayRenderer* renderer = ActiveRenderer();
    const platform::Rect screen = renderer ? renderer->Screen() : platform::Rect{0, 0, 4, 3};
    const float screenWidth = screen.bottom > screen.top ? 100.0f * static_cast<float>(screen.right - screen.left) /
                                                               static_cast<float>(screen.bottom - screen.top)
                                                         : 133.0f;
    s.top = top;
    s.left = screenWidth - kReadoutMargin - kReadoutWidth;
    s.width = kReadoutWidth;
    s.lineHeight = 2.6f;
    s.rowSpacing = 0.15f;
    s.firstRowY = 5.0f;
    s.padLeft = 1.5f;
    s.padRight = 1.5f;
    s.labelX = 0.5f;
    s.labelWidth = 19.0f;
    s.valueX = 20.5f;
    s.valueWidth = 14.0f;
    s.itemFont = 0;
    // Read-only rows are live values, not switched-off settings: keep them bright.
    s.colorDisabled = s.colorEnabled;
    // pitch is one row plus its gap: 2.6 + 0.15 = 2.75.
    const float pitch = s.lineHeight + s.rowSpacing;
    s.dividerRows = static_cast<float>(rows);
    // Long menus draw their divider two rows past the last: the background covers it.
    const float dividerEnd = top + s.titleY + pitch * (rows < 10 ? static_cast<float>(rows) : static_cast<float>(rows + 2));
    // The background ends 1 below the last row or at the divider, whichever is lower. Three rows
    // from top 20 reach at least 20 + 5 + 8.25 + 1 = 34.25.
    s.backgroundBottom = std::max(top + s.firstRowY + pitch * static_cast<float>(rows) + 1.0f, dividerEnd);
    s.descriptionY = s.backgroundBottom;
    return s;
}

}  // namespace

// values must hold at least readouts.size() entries. Without a camera nothing is written and the
// previous values remain.
void OrvoOverlayMenus::Read(const std::vector<Readout>& readouts, std::vector<float>& values) const
{
    if (!links_.camera) return;
    for (size_t i = 0; i < readouts.size(); ++i) values[i] = readouts[i].read(*links_.camera);
}

OrvoOverlayMenus::OrvoOverlayMenus(MenuSystem& menus, MenuLinks links, int32_t menuOpacity)
    : menus_(menus), links_(std::move(links)), style_(StandardMenuStyle(menuOpacity))
{
    const char* suffix = ORVO_TEXT(" - Options");
    // Ids and names pair by position, so the extra entries of the longer list get no menu.
    const size_t count = std::min(links_.cameraIds.size(), links_.cameraNames.size());
    for (size_t i = 0; i < count; ++i) {
        // For example, "Orbit camera" with id 7 maps 7 to "Orbit camera - Options", and
        // cameraTitles_ maps that menu name back to "Orbit camera".
        menuOfCamera_[links_.cameraIds[i]] = links_.cameraNames[i] + suffix;
        cameraTitles_[links_.cameraNames[i] + suffix] = links_.cameraNames[i];
    }
    // Both maps are filled first, because CreateMainMenu reads cameraTitles_ to set the titles.
    CreateMainMenu();
    CreateReadouts();
}

// Unknown ids give an empty name.
std::string OrvoOverlayMenus::CameraMenuName(int32_t cameraId) const
{
    const auto found = menuOfCamera_.find(cameraId);
    return found == menuOfCamera_.end() ? std::string{} : found->second;
}

void OrvoOverlayMenus::ShowCameraMenu(int32_t cameraId)
{
    const auto found = menuOfCamera_.find(cameraId);
    // Unknown ids are ignored.
    if (found != menuOfCamera_.end()) menus_.SwitchToMenu(found->second);
}

void OrvoOverlayMenus::UpdateOnGameModeChange(int32_t gameMode)
{
    // Only menus in menus_ are changed. The read-outs belong to liveData_ and framing_.
    for (const auto& [name, menu] : menus_.Menus()) menu->showPanel = gameMode != kGameModeWithoutPanels;
}

Menu& OrvoOverlayMenus::BeginMenu(const std::string& name, const char* textTable)
{
    SetTextTable(textTable);
    return menus_.CreateMenu(name, style_);
}

void OrvoOverlayMenus::EndSubMenu(Menu& menu)
{
    // Its action is installed when the menu is opened from an entry (SwitchToMenuReturn).
    menu.AddItem(CreateActionItem(kBack, {}, {}));
}

// The lambda reads the current menu when it runs, so a sub-menu linked from several parents
// returns to whichever one opened it. With no current menu, the return name is empty.
void OrvoOverlayMenus::AddSubMenu(Menu& parent, MenuTypes type, const std::string& label,
                                  const std::string& description)
{
    parent.AddItem(CreateActionItem(label,
                                    [this, type] {
                                        const Menu* from = menus_.Current();
                                        menus_.SwitchToMenuReturn(MenuName(type), from ? from->name : std::string{},
                                                                  kBack);
                                    },
                                    description));
}

void OrvoOverlayMenus::AddHintPanel(Menu& menu, float firstRowY)
{
    OverlayRenderer* renderer = ActiveRenderer();
    // Without a renderer, the menu gets no hint panel.
    if (!renderer) return;
    const MenuStyle& s = menu.style;
    // The offset is measured from the menu's top and starts one panel line above firstRowY.
    PanelGeometry g = MenuPanel::GeometryOf(s, firstRowY - s.top - s.panelLineHeight);
    menu.panel = std::make_unique<MenuPanel>(*renderer, g, kHintKeyColumn, kHintKeyColor, kHintKeyColor, kHintFont,
                                             kHintFont);
    menu.panel->AddRow(ORVO_TEXT("Arrows"), ORVO_TEXT("choose a line, change it"));
    menu.panel->AddRow(ORVO_TEXT("Enter"), ORVO_TEXT("open, switch or run it"));
    menu.panel->AddRow(ORVO_TEXT("Backspace"), ORVO_TEXT("back to the last menu"));
}

std::unique_ptr<MenuPanel> OrvoOverlayMenus::CreateCompanionPanel()
{
    OverlayRenderer* renderer = ActiveRenderer();
    if (!renderer) return nullptr;
    // A strip above the menus, its last row ending just over their top.
    struct Row {
        uint32_t command;
        const char* action;
    };
    const Row rows[] = {
        {command::kOverlayMenus, ORVO_TEXT("close the menus")},
        {command::kHelpPages, ORVO_TEXT("this camera's help page")},
        {command::kNextCamera, ORVO_TEXT("next camera")},
    };
    const float rowCount = static_cast<float>(std::size(rows));
    PanelGeometry g = MenuPanel::GeometryOf(style_, 0.0f);
    // A negative offset puts the rows above the menus. With three rows the offset is −4 row
    // heights − 1.4.
    g.offset = -(rowCount + 1.0f) * g.rowHeight - kCompanionGap - kCompanionPad;
    auto panel = std::make_unique<MenuPanel>(*renderer, g, kHintKeyColumn, kHintKeyColor, kHintKeyColor, kHintFont,
                                             kHintFont);
    // The backdrop is three rows tall plus 0.6 of padding at top and bottom, and ends 0.8 above
    // style_.top.
    const float height = rowCount * g.rowHeight + 2.0f * kCompanionPad;
    panel->SetBackdrop(g.left, style_.top - kCompanionGap - height, g.width, height, style_.colorBackground);
    for (const Row& row : rows)
        panel->AddRow(links_.hotkeys ? HotkeyText(*links_.hotkeys, row.command) : std::string{}, row.action);
    // companionPanel does not own the panel. It points at the panel handed to the caller and is
    // valid only while the caller keeps it.
    companionPanel = panel.get();
    return panel;
}

void OrvoOverlayMenus::CreateSharedItems()
{
    SetTextTable(ORVO_TEXT("SharedItems"));
    std::vector<std::string> shortNames;
    const std::string word = ORVO_TEXT(" camera");
    for (const std::string& name : links_.cameraNames) {
        // The value column is narrow: "Orbit camera" shows as "Orbit".
        const bool ends = name.size() > word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0;
        shortNames.push_back(ends ? name.substr(0, name.size() - word.size()) : name);
    }
    // On change, the selector calls activateSelectedCamera without passing the index.
    cameraSelector_ = Choice(ORVO_TEXT("Camera"), std::move(shortNames), links_.cameraPosition, ORVO_TEXT("camera"),
                             [this](int) { Call(links_.activateSelectedCamera); });

    compassAction_ = Switch(ORVO_TEXT("Show car compass"), ORVO_TEXT("Hide car compass"), links_.compassShown,
                            [this] { Call(links_.toggleCompass); }, ORVO_TEXT("compass"));

    controlScheme_ = Setting(&Settings::freeCamMode, [this](int) { Call(links_.controlSchemeChanged); });
    inertiaChoice_ = Setting(&Settings::freeCamInertia, [this](int) { Call(links_.inertiaChanged); });
}

void OrvoOverlayMenus::CreateMainMenu()
{
    // The shared items must exist before the Build methods that add them.
    CreateSharedItems();

    BuildPluginSettings();
    BuildLensAndZoom();
    BuildOffsets();
    BuildShake();
    BuildFollowerStrengths();
    BuildGameOptionsAndSound();
    BuildMoreOptions();
    BuildPlacement();
    BuildFreeCameraSettings();
    BuildMouse();
    BuildFlyingSpeeds();
    BuildMouseWheel();
    BuildGamepad();
    BuildFlyingControls();
    BuildAimPoint();
    BuildAttachedOptions();
    BuildOrbitSmoothing();
    BuildTransitionOptions();
    BuildLookTarget();
    BuildPathOptions();
    BuildPathSmoothing();
    BuildPathBanking();
    BuildShotOptions();
    for (const CameraOverlayRow& row : CameraOverlayTable())
        if (HasCamera(row.cameraId)) (this->*row.buildMenu)(row.cameraId);

    for (const auto& [name, menu] : menus_.Menus()) {
        MenuStyle& s = menu->style;
        // Counts every item, including the back row: 10 items at a pitch of 2.75 end 27.5 below
        // firstRowY.
        const float rowsEnd =
            s.top + s.firstRowY + static_cast<float>(menu->items.size()) * (s.lineHeight + s.rowSpacing);
        s.descriptionY = rowsEnd + kDescriptionGap;
        menu->Layout();  // wraps the descriptions, which the hints go under
        // The hints go below whichever is lower, descriptionY or the bottom of the wrapped
        // descriptions, plus kHintGap. The second Layout then includes the new panel.
        AddHintPanel(*menu, std::max(s.descriptionY, menu->DescriptionsBottom()) + kHintGap);
        menu->Layout();
        // A camera menu's title is the camera's own name: with the suffix the longer names
        // would run across the column divider, which starts on the title's line.
        const auto title = cameraTitles_.find(name);
        if (title != cameraTitles_.end() && menu->title) menu->title->SetText(title->second);
    }
}

void OrvoOverlayMenus::CreateReadouts()
{
    SetTextTable(ORVO_TEXT("LiveData"));
    Menu& liveMenu =
        liveData_.CreateMenu(MenuName(MenuTypes::LiveData), ReadoutStyle(style_, kLiveDataTop, liveReadouts_.size()));
    // Each row keeps the address of liveValues_[i], so liveValues_ must be at least as long as
    // liveReadouts_ and must not be resized afterwards.
    for (size_t i = 0; i < liveReadouts_.size(); ++i)
        liveMenu.AddItem(CreateValueItemR(liveReadouts_[i].label, &liveValues_[i], liveReadouts_[i].format));
    liveMenu.Layout();
    liveMenu.locked = true;  // values to read, nothing to choose
    // Making the menu current gives Render something to draw.
    liveData_.SwitchToMenu(liveMenu.name);

    Menu& framingMenu =
        framing_.CreateMenu(ORVO_TEXT("Framing"), ReadoutStyle(style_, kFramingTop, framingReadouts_.size()));
    // framingValues_ follows the same size and no-resize rule as liveValues_.
    for (size_t i = 0; i < framingReadouts_.size(); ++i)
        framingMenu.AddItem(CreateValueItemR(framingReadouts_[i].label, &framingValues_[i], framingReadouts_[i].format));
    framingMenu.Layout();
    framingMenu.locked = true;
    framing_.SwitchToMenu(framingMenu.name);
    // Drawn by its timer, not by its visible flag.
    framing_.SetVisible(true);
}

void OrvoOverlayMenus::RestartFraming(float now, float seconds)
{
    // Restarting replaces any period still running.
    framingStart = now;
    framingDuration = seconds;
}

void OrvoOverlayMenus::DrawReadouts(float now)
{
    if (liveData_.Visible()) {
        Read(liveReadouts_, liveValues_);
        liveData_.Render();
    }
    // Drawn while the elapsed time is under the duration: started at 5 for 2 s, it draws until now
    // reaches 7.
    if (now - framingStart < framingDuration) {
        Read(framingReadouts_, framingValues_);
        framing_.Render();
    }
}

}  // namespace orvo
