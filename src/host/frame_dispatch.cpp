// The per-frame entry and the host camera-selection entry.
#include "host/host_pointers.h"
#include "host/orvo_core.h"

namespace orvo {
namespace {

constexpr int32_t kModeDrivingStage = 8;

}  // namespace

void OrvoCore::OnHostFrame()
{
    FrameUpdate();
}

void OrvoCore::FrameUpdate()
{
    if (!active) return;
    if (driving) {
        if (notification.visible && InterfaceSeconds() - notification.startTime >= notification.duration)
            notification.visible = false;
    } else if (soundPlayer.running) {
        soundPlayer.stopped = true;
    }
    (void)kModeDrivingStage;
}

void OrvoCore::OnHostCallReturned(int32_t tag)
{
    const HostAddress cameraObject = HostCameraObject();
    if (!cameraObject || !active) return;
    const int32_t id = ReadHost<int32_t>(cameraObject);
    if (tag != kPluginCallTag) lastHostCameraId = id;
    if (id != kHostCameraOverridden && cameraSystemOn) ToggleCameraSystem(true);
    if (companionActive && id == kHostCameraTrackside) {
        SetActive(true);
        ResetToTrackside();
    }
}

}  // namespace orvo
