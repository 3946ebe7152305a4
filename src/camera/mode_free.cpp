#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "settings/settings_block.h"

namespace orvo {

void FreeCameraMode::Enter(CameraView& view)
{
    view.baseZoom = 1.0f;
    keptViewRestored_ = wasEntered && engine_.settings->keepFreeCameraView;
    if (keptViewRestored_) view = storedView;
    wasEntered = true;
}

void FreeCameraMode::OnActivated()
{
    ProximityPlacement();
    // The user's lens from the settings menu, each time the camera starts afresh (a kept view
    // keeps its own): after switching it off or a new run it is back to that lens.
    if (!keptViewRestored_) engine_.view.fieldOfView = engine_.settings->globalFieldOfView;
}

}  // namespace orvo
