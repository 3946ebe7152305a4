// The hotkey operations that reach the camera engine.
#include "host/orvo_core.h"

namespace orvo {

void OrvoCore::ConnectCameraActions()
{
    // Every lambda captures this, so each connection is valid only while the core lives.
    hotkeyActions.Connect(Operation::ToggleFreeCamera, [this] { ToggleFreeCamera(); });
    hotkeyActions.Connect(Operation::StepCamera, [this](int32_t delta) { StepCamera(delta); });
    hotkeyActions.Connect(Operation::ToggleAutomaticMode, [this] { ToggleAutomaticMode(); });
    hotkeyActions.Connect(Operation::GiveViewBack, [this] { camera.GiveViewBack(); });
    hotkeyActions.Connect(Operation::PlaceFreeCamera, [this](int32_t placement) { PlaceFreeCamera(placement); });
    // Mode actions go to the current mode when there is one; with none, the key does nothing.
    hotkeyActions.Connect(Operation::ModeAction, [this](int32_t argument) {
        if (CameraMode* mode = camera.Current()) mode->Action(argument);
    });
    hotkeyActions.Connect(Operation::ModeSecondaryAction, [this](int32_t argument) {
        if (CameraMode* mode = camera.Current()) mode->SecondaryAction(argument);
    });
    hotkeyActions.Connect(Operation::EditShot,
                          [this](int32_t command) { camera.EditShot(static_cast<ShotCommand>(command)); });
    // True only when a current mode exists and its kind is Free.
    hotkeyActions.isFreeCameraCurrent = [this] { return camera.Current() && camera.Current()->kind == CameraKind::Free; };
}

}  // namespace orvo
