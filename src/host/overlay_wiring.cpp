// OrvoCore's share of the overlay's hotkeys: menu navigation and showing the menus.
#include "host/orvo_core.h"

namespace orvo {

void OrvoCore::ConnectOverlayActions()
{
    MenuSystem& menus = overlay.Menus();
    MenuNavigation& nav = hotkeyActions.overlayMenu;
    nav.up = [&menus] { menus.NavigateUp(); };
    nav.down = [&menus] { menus.NavigateDown(); };
    nav.left = [&menus] { menus.NavigateLeft(); };
    nav.right = [&menus] { menus.NavigateRight(); };
    nav.select = [&menus] { menus.NavigateSelect(); };
    nav.back = [&menus] { menus.NavigateBack(); };
    // Menus belong to the plug-in's camera: without it they only ever close.
    hotkeyActions.toggleOverlayMenus = [this] {
        if (cameraSystemOn)
            overlay.ShowMenus(!overlay.menus.Visible());
        else
            overlay.HideAll();
    };
}

}  // namespace orvo
