// OrvoCore's share of the car compass's hotkey.
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"

namespace orvo {

void OrvoCore::ConnectCompassActions()
{
    hotkeyActions.Connect(Operation::ToggleCarCompass, [this] { ToggleCarCompass(); });
}

void OrvoCore::ToggleCarCompass()
{
    if (CurrentGameMode() == game_mode::kDriving || !cameraSystemOn || automaticMode) return;
    overlay.compass.Toggle();
}

}  // namespace orvo
