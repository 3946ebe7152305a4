// OrvoCore's share of the car compass's hotkey.
#include "host/host_pointers.h"
#include "host/orvo_core.h"

namespace orvo {
namespace {

constexpr int32_t kModeDriving = 1;

}  // namespace

void OrvoCore::ConnectCompassActions()
{
    hotkeyActions.toggleCarCompass = [this] { ToggleCarCompass(); };
}

void OrvoCore::ToggleCarCompass()
{
    if (CurrentGameMode() == kModeDriving || !cameraSystemOn || automaticMode) return;
    overlay.compass.Toggle();
}

}  // namespace orvo
