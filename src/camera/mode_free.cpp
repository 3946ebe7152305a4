#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "settings/settings_block.h"
#include "support/scrambled.h"

namespace orvo {

FreeCameraMode::FreeCameraMode(CameraEngine& engine)
    : CameraMode(engine, 0, ORVO_TEXT("Free camera"), CameraKind::Free)
{
}

void FreeCameraMode::Enter(CameraView& view)
{
    view.baseZoom = 1.0f;
    if (wasEntered && engine_.settings->keepFreeCameraView) view = storedView;
    wasEntered = true;
}

void FreeCameraMode::OnActivated()
{
    ProximityPlacement();
    const int32_t hostCamera = engine_.HostCameraId();
    const HostLinks& links = engine_.hostView.links;
    if (links.presence && (hostCamera == kHostCameraOverridden || hostCamera == kHostCameraTrackside))
        engine_.view.fieldOfView = ReadHost<float>(links.hostFieldOfView);
}

}  // namespace orvo
