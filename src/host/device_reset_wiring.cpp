// OrvoCore's share of the host's device resets. Before a reset the overlay, the compass and the
// page's artwork let go of the device; a failed reset leaves them idle until a later one works;
// a reset to a new size makes the overlay again for that size.
#include "host/boundary.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "overlay/overlay_renderer.h"
#include "platform/device_reset.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

void BeforeReset(void* core)
{
    GuardHostEntry("Device reset", [core] { static_cast<OrvoCore*>(core)->BeforeDeviceReset(); });
}

void AfterReset(void* core, bool succeeded, int32_t width, int32_t height)
{
    GuardHostEntry("Device reset", [=] { static_cast<OrvoCore*>(core)->AfterDeviceReset(succeeded, width, height); });
}

}  // namespace

void OrvoCore::WatchDeviceResets()
{
    platform::DeviceResetWatch watch;
    watch.beforeReset = &BeforeReset;
    watch.afterReset = &AfterReset;
    watch.context = this;
    if (!platform::WatchDeviceReset(Host().device, watch))
        LogWrite(ORVO_TEXT("Device resets cannot be followed: after one the overlay may not show again"));
}

void OrvoCore::BeforeDeviceReset()
{
    if (overlay.WaitingForDevice()) return;  // a reset that failed already let go
    LogWrite(ORVO_TEXT("The game resets its Direct3D device: the overlay lets go of it"));
    overlay.DeviceLost();
    if (frontEndPage.artwork) frontEndPage.artwork->DeviceLost();
}

void OrvoCore::AfterDeviceReset(bool succeeded, int32_t width, int32_t height)
{
    if (!succeeded) {
        LogWrite(ORVO_TEXT("The device reset failed: the overlay draws nothing until the device is back"));
        return;
    }
    overlay.DeviceReset();
    if (frontEndPage.artwork) frontEndPage.artwork->DeviceReset();
    const OverlayRenderer* renderer = ActiveRenderer();
    const platform::Rect& screen = renderer ? renderer->Screen() : Host().clientRect;
    if (width > 0 && height > 0 && (screen.right - screen.left != width || screen.bottom - screen.top != height)) {
        RelayoutOverlay({0, 0, width, height});
        LogWrite(ORVO_TEXT("The device is back at %d x %d: the overlay is laid out for it"), width, height);
    } else {
        LogWrite(ORVO_TEXT("The device is back: the overlay draws again"));
    }
}

void OrvoCore::RelayoutOverlay(const platform::Rect& screen)
{
    if (!overlay.initialised) return;
    const OverlayState shown = overlay.CaptureState();
    const TutorialState tour = tutorial.CaptureState();
    Host().clientRect = screen;
    StartOverlay();
    StartTutorial();
    overlay.RestoreState(shown);
    tutorial.RestoreState(tour);
    const int32_t mode = CurrentGameMode();
    if (overlay.tree) overlay.tree->UpdateOnGameModeChange(mode);
    if (overlay.pages) overlay.pages->UpdateOnGameModeChange(mode);
}

}  // namespace orvo
