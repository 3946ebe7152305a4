#pragma once
// The plug-in's menu tree: one menu per camera and the shared sub-menus they open, all
// editing the live camera parameters and settings in place, plus two read-out menus of live
// values in menu systems of their own. The current menu follows the active camera.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "input/shot_commands.h"
#include "overlay/camera_id_map.h"
#include "overlay/live_readouts.h"
#include "overlay/menu_links.h"
#include "overlay/menu_panel.h"
#include "overlay/menu_system.h"
#include "overlay/menu_types.h"
#include "overlay/setting_item.h"
#include "settings/settings_table.h"

namespace orvo {

struct CameraOverlayRow;

class OrvoOverlayMenus {
public:
    // Builds the tree into menus (the overlay's first menu system) and the two read-outs.
    // Needs the overlay's renderer; links must stay valid while the menus live.
    OrvoOverlayMenus(MenuSystem& menus, MenuLinks links, int32_t menuOpacity);
    OrvoOverlayMenus(const OrvoOverlayMenus&) = delete;
    OrvoOverlayMenus& operator=(const OrvoOverlayMenus&) = delete;

    // The camera's menu becomes current; an id without a menu opens nothing.
    void ShowCameraMenu(int32_t cameraId);
    [[nodiscard]] std::string CameraMenuName(int32_t cameraId) const;
    [[nodiscard]] const MenuLinks& Links() const { return links_; }
    // Panels show in every game mode but 1.
    void UpdateOnGameModeChange(int32_t gameMode);

    // The live values, drawn while their system is visible.
    [[nodiscard]] MenuSystem& LiveData() { return liveData_; }
    // The two framing values, drawn while their timer runs.
    [[nodiscard]] MenuSystem& Framing() { return framing_; }
    void RestartFraming(float now, float seconds);
    void DrawReadouts(float now);

    // The menus' companion panel: the keys that close the menus, open the camera's help page and
    // step the cameras, in a strip above the menus. The caller owns it; it shows with the menus.
    [[nodiscard]] std::unique_ptr<MenuPanel> CreateCompanionPanel();
    MenuPanel* companionPanel = nullptr;
    float framingStart = 0.0f;
    float framingDuration = 0.0f;

    static constexpr const char* kBack = "Back";

private:
    // Names each camera's menu builder.
    friend std::vector<CameraOverlayRow> CameraOverlayTable();

    void CreateMainMenu();
    void CreateSharedItems();
    void CreateReadouts();
    // The rows' values, when the links name a camera.
    void Read(const std::vector<Readout>& readouts, std::vector<float>& values) const;
    Menu& BeginMenu(const std::string& name, const char* textTable);
    Menu& BeginMenu(MenuTypes type, const char* textTable) { return BeginMenu(MenuName(type), textTable); }
    void EndSubMenu(Menu& menu);
    void AddSubMenu(Menu& parent, MenuTypes type, const std::string& label, const std::string& description);
    // The key hints, their first row at firstRowY (percent from the top of the screen).
    void AddHintPanel(Menu& menu, float firstRowY);

    // One builder per menu: the sub-menus, then the cameras' own, which the camera overlay
    // table names.
    void BuildPluginSettings();
    void BuildLensAndZoom();
    void BuildOffsets();
    void BuildShake();
    void BuildFollowerStrengths();
    void BuildGameOptionsAndSound();
    void BuildMoreOptions();
    void BuildPlacement();
    void BuildFreeCameraSettings();
    void BuildMouse();
    void BuildFlyingSpeeds();
    void BuildMouseWheel();
    void BuildGamepad();
    void BuildFlyingControls();
    void BuildAimPoint();
    void BuildAttachedOptions();
    void BuildOrbitSmoothing();
    void BuildTransitionOptions();
    void BuildLookTarget();
    void BuildPathOptions();
    void BuildPathSmoothing();
    void BuildPathBanking();
    void BuildShotOptions();
    void BuildFreeCamera(int32_t id);
    void BuildAttached(int32_t id);
    void BuildTrackside(int32_t id);
    void BuildOrbit(int32_t id);
    void BuildChase(int32_t id);
    void BuildTransition(int32_t id);
    void BuildCarRelative(int32_t id);
    void BuildLookAhead(int32_t id);
    void BuildPath(int32_t id);
    void BuildShot(int32_t id);

    // A line that runs a shot command.
    [[nodiscard]] MenuItem ShotAction(const char* label, ShotCommand command, const char* key);
    [[nodiscard]] bool HasCamera(int32_t id) const { return menuOfCamera_.count(id) != 0; }
    [[nodiscard]] float* Word(int word) const { return links_.params ? links_.params->FloatAt(word) : nullptr; }
    [[nodiscard]] int32_t* IntWord(int word) const { return links_.params ? links_.params->IntAt(word) : nullptr; }
    // The menu line of the settings table's row for the member.
    template <class T>
    [[nodiscard]] MenuItem Setting(T Settings::*member, std::function<void(int)> onChoice = {}) const
    {
        const SettingRow* row = FindSetting(settingRows_, member);
        return row ? SettingItem(*row, links_.settings, std::move(onChoice)) : MenuItem{};
    }

    MenuSystem& menus_;
    CameraIdMap menuOfCamera_;
    std::map<std::string, std::string> cameraTitles_;  // camera menu name -> the title it shows
    MenuLinks links_;
    std::vector<SettingRow> settingRows_ = SettingsTable();
    MenuStyle style_;
    MenuSystem liveData_;
    MenuSystem framing_;
    std::vector<Readout> liveReadouts_ = LiveDataReadouts();
    std::vector<Readout> framingReadouts_ = FramingReadouts();
    // One shown value per read-out row; the menus' lines point into them.
    std::vector<float> liveValues_ = std::vector<float>(liveReadouts_.size());
    std::vector<float> framingValues_ = std::vector<float>(framingReadouts_.size());
    int32_t presetSlot_ = 0;

    MenuItem cameraSelector_;
    MenuItem compassAction_;
    MenuItem controlScheme_;
    MenuItem inertiaChoice_;
};

}  // namespace orvo
