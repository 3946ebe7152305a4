#pragma once
// The overlay as a whole: starts the renderer with its fonts and textures, owns the menus, the
// banner, the timed notification and the car compass, and shows or hides the menus together.
#include <memory>
#include <string>

#include "overlay/compass_overlay.h"
#include "overlay/framing_grid.h"
#include "overlay/image_widget.h"
#include "overlay/menu_panel.h"
#include "overlay/menu_system.h"
#include "overlay/notification_widget.h"
#include "overlay/orvo_overlay_menus.h"
#include "overlay/orvo_pages.h"
#include "overlay/shot_path_overlay.h"
#include "overlay/state_indicator.h"
#include "platform/window.h"

namespace orvo {

// What the user sees of the overlay, kept while it is made again for a new screen size.
struct OverlayState {
    MenuSystemState menus;
    MenuSystemState liveData;
    bool bannerVisible = false;
    bool companionVisible = false;
    bool badgeVisible = false;
    bool gridVisible = false;
    bool pagesVisible = false;
    bool keyTableVisible = false;
    std::string page;
    float framingStart = 0.0f;
    float framingDuration = 0.0f;
};

class OverlayController {
public:
    OverlayController() = default;
    OverlayController(const OverlayController&) = delete;
    OverlayController& operator=(const OverlayController&) = delete;

    // Once, when the host's device is known; any renderer made before is destroyed.
    void Init(void* device, const platform::Rect& screen, const std::string& overlayTexture, int32_t menuOpacity);
    // After Init: the menu tree (showing the first camera's menu), the camera state badge, the
    // framing grid and the help pages.
    void BuildParts(MenuLinks menuLinks, PagesLinks pageLinks, const int32_t* cameraState, int32_t menuOpacity);
    // The overlay's part of a host frame (now in interface seconds): the shot's path under
    // everything, the framing grid, the current menu and the banner while the menus show, the
    // notification until its time runs out, the companion panel, the state badge, the compass,
    // the help pages and the read-outs.
    void DrawFrame(float now);
    // Shows or hides the menus, their companion panel and the banner together; hiding also
    // hides the help pages.
    void ShowMenus(bool flag);
    // Hides everything the menus show, the help pages included.
    void HideAll();

    // Around a reset of the host's device: the renderer's device objects go before it and come
    // back after a successful one; in between nothing is drawn.
    void DeviceLost();
    void DeviceReset();
    [[nodiscard]] bool WaitingForDevice() const { return deviceLost_; }

    // Taken before the overlay is made again (Init and BuildParts), given back after.
    [[nodiscard]] OverlayState CaptureState() const;
    void RestoreState(const OverlayState& state);

    // The overlay's first menu system: the one the navigation commands drive.
    [[nodiscard]] MenuSystem& Menus() { return menus; }

    bool initialised = false;
    void* device = nullptr;
    MenuSystem menus;
    // The table that goes with the menus, made by the menu tree; shown and hidden with them.
    std::unique_ptr<MenuPanel> companionPanel;
    NotificationWidget notification;
    std::unique_ptr<ImageWidget> banner;
    // Lies beside the overlay texture; neither showing nor hiding the menus touches it.
    CompassOverlay compass;
    // Shown while a shot is edited; the host fills in the path and the view each frame.
    ShotPathOverlay shotPath;
    std::unique_ptr<OrvoOverlayMenus> tree;
    std::unique_ptr<StateIndicator> stateIndicator;
    std::unique_ptr<FramingGrid> grid;
    std::unique_ptr<OrvoPages> pages;

private:
    bool deviceLost_ = false;
};

// How long the notification shows unless told otherwise.
inline constexpr float kNotificationSeconds = 5.0f;

}  // namespace orvo
