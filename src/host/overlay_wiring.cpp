// OrvoCore's share of the overlay's hotkeys: menu navigation and showing the menus.
#include "host/orvo_core.h"

namespace orvo {

void ConnectMenuKeys(HotkeyActions& actions, Operation up, MenuSystem& menus)
{
    // Up, down, left, right, select and back follow each other in the operation list.
    const auto step = [up](int offset) { return static_cast<Operation>(static_cast<int>(up) + offset); };
    actions.Connect(step(0), [&menus] { menus.NavigateUp(); });
    actions.Connect(step(1), [&menus] { menus.NavigateDown(); });
    actions.Connect(step(2), [&menus] { menus.NavigateLeft(); });
    actions.Connect(step(3), [&menus] { menus.NavigateRight(); });
    actions.Connect(step(4), [&menus] { menus.NavigateSelect(); });
    actions.Connect(step(5), [&menus] { menus.NavigateBack(); });
}

void OrvoCore::ConnectOverlayActions()
{
    ConnectMenuKeys(hotkeyActions, Operation::MenuUp, overlay.Menus());
    hotkeyActions.Connect(Operation::ToggleOverlayMenus, [this] {
        // The first menu key of a fresh installation starts the tour instead.
        if (tutorial.Start()) return;
        // Menus belong to the plug-in's camera: without it they only ever close.
        if (cameraSystemOn)
            overlay.ShowMenus(!overlay.menus.Visible());
        else
            overlay.HideAll();
    });
}

}  // namespace orvo
