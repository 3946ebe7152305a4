/*
 * Runs one camera frame: it measures the real time since the last frame, reads the host snapshot,
 * lets the engine decide the view and, only when the engine wrote one, puts it into the host
 * camera and restarts the readout.
 */
#include "host/host_camera_frame.h"

#include "host_contract/host_frame.h"
#include "platform/clock.h"

namespace orvo {

void WriteViewToHost(const CameraEngine& camera, const CameraView& view)
{
    WriteHostCamera(camera.hostView.links, {view.rotation, view.position, view.fieldOfView, view.zoom});
}

double HostCameraFrame::SecondsSinceLastFrame()
{
    const int64_t now = platform::PerformanceCounter();
    const int64_t frequency = platform::PerformanceFrequency();
    // The first call only records the counter and returns 0, and a non-positive frequency also
    // yields 0; e.g. 16,667 ticks at 1,000,000 per second give 0.016667 s.
    const bool first = !counted_;
    counted_ = true;
    const int64_t last = lastCounter_;
    lastCounter_ = now;
    if (first || frequency <= 0) return 0.0;
    return static_cast<double>(now - last) / static_cast<double>(frequency);
}

void HostCameraFrame::Run(CameraEngine& camera, InputState& input)
{
    const double dt = SecondsSinceLastFrame();
    const HostFrame host = ReadHostFrame(camera.hostView.links, camera.runtime.stage, camera.WantsReferenceDistance());
    const CameraFrameOutput out = camera.OnFrameHook(host, input, dt);
    if (!out.viewWritten) return;
    WriteHostCamera(camera.hostView.links, out.view);
    if (out.readoutSeconds > 0.0f) {
        // The readout start time is the millisecond tick count in seconds, e.g. 12,500 ms becomes
        // 12.5.
        const float seconds = static_cast<float>(platform::TickCountMs()) / 1000.0f;
        camera.events->RestartReadout(seconds, out.readoutSeconds);
    }
}

}  // namespace orvo
