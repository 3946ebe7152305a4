// The hotkey operations that reach the camera engine.
#include "host/orvo_core.h"

namespace orvo {

void OrvoCore::ConnectCameraActions()
{
    hotkeyActions.toggleFreeCamera = [this] { ToggleFreeCamera(); };
    hotkeyActions.stepCamera = [this](int32_t delta) { StepCamera(delta); };
    hotkeyActions.toggleAutomaticMode = [this] { ToggleAutomaticMode(); };
    hotkeyActions.giveViewBack = [this] { camera.GiveViewBack(); };
    hotkeyActions.placeFreeCamera = [this](int32_t placement) { PlaceFreeCamera(placement); };
    hotkeyActions.modeAction = [this](int32_t argument) {
        if (CameraMode* mode = camera.Current()) mode->Action(argument);
    };
    hotkeyActions.modeSecondaryAction = [this](int32_t argument) {
        if (CameraMode* mode = camera.Current()) mode->SecondaryAction(argument);
    };
    hotkeyActions.isFreeCameraCurrent = [this] { return camera.Current() && camera.Current()->kind == CameraKind::Free; };
}

}  // namespace orvo
