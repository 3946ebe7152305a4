/*
 * Bodies of the host's camera hooks, each reaching the shared CameraHookState through the core.
 * The sample hook fills a 12-slot ring. Each frame, the frame hook reduces that ring to its
 * minimum, copies four host object words once per run and then hands control to the core.
 */
#include "host/camera_hooks.h"

#include <algorithm>

#include "host_contract/host_calls.h"
#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"

namespace orvo {

uint32_t MinimumSample(const std::array<uint32_t, 12>& ring)
{
    return *std::min_element(ring.begin(), ring.end());
}

void RunFrameHook()
{
    CameraHookState& hooks = Core().cameraHooks;
    // The words are copied once per run, and only after the host object pointer has been stored.
    if (!hooks.keptCopiedThisRun && hooks.hostObject) {
        hooks.keptCopiedThisRun = true;
        for (size_t i = 0; i < hooks.kept.hostObjectWords.size(); ++i)
            hooks.kept.hostObjectWords[i] = ReadHost<uint32_t>(hooks.hostObject + 4 * static_cast<uint32_t>(i));
        hooks.kept.constantFive = 5;
    }
    hooks.kept.minimumSample = MinimumSample(hooks.sampleRing);
    Core().OnCameraFrameHook();
}

uint32_t RunZoomHook(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    // With the camera system on, the host's zoom routine is not called and 0 is returned.
    if (Core().cameraSystemOn) return 0;
    const uint32_t result = host_calls::HostZoom(a, b, c, d);
    CameraHookState& hooks = Core().cameraHooks;
    if (hooks.zoomOverride) {
        // With no host base, the read is given address 0 rather than the bare slot offset.
        const HostAddress carView = ReadHostAddress(Host().base ? Host().base + host_layout::kCarViewSlot : 0);
        WriteHost<float>(Field(carView, host_layout::kZoomValue), hooks.capturedZoom);
    }
    return result;
}

void RunSampleHook(uint32_t value)
{
    CameraHookState& hooks = Core().cameraHooks;
    hooks.sampleRing[hooks.sampleIndex] = value;
    // The index wraps after 12 writes, so the ring holds the latest 12 values; slots never written
    // stay 0 and count toward the minimum.
    hooks.sampleIndex = (hooks.sampleIndex + 1) % hooks.sampleRing.size();
}

int32_t RunFlagHook(HostAddress hostObject)
{
    WriteHost<int32_t>(Field(hostObject, host_layout::kHostOptionWordField), Core().camera.HostOptionWordFlag());
    return 1;
}

}  // namespace orvo
