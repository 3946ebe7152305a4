// OrvoCore's share of input and the free camera: hotkey operations it provides itself, the
// controller for the control scheme, and taking over the host window's input.
#include "camera/free_cam_factory.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "input/hotkey_list.h"
#include "input/input_state.h"
#include "input/input_window_proc.h"
#include "platform/window.h"
#include "settings/settings_block.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// Seconds the inertia on or off notice stays shown.
constexpr float kInertiaNoticeSeconds = 3.0f;

}  // namespace

void OrvoCore::ConnectHotkeyActions()
{
    // The lambda captures this, so the core must outlive any call through hotkeyActions.
    hotkeyActions.Connect(Operation::ToggleFreeCameraInertia, [this] { ToggleFreeCameraInertia(); });
}

void OrvoCore::SelectFreeCamController()
{
    const Settings& settings = liveSettings;
    const FreeCamLinks links{&input, &hotkeyList, &liveSettings, &camera.freeCamShared, &cursorCapture};
    freeCamController = CreateController(settings.freeCamMode, links);
    freeCamInertia = settings.freeCamInertia == 1 ? 1 : 0;
    freeCamController->inertia = freeCamInertia;
}

void OrvoCore::ToggleFreeCameraInertia()
{
    // An unset isFreeCameraCurrent hook counts as not current. Without a current free camera and a
    // controller, inertia is set off instead of toggled; either way the core and the live settings
    // take the result, so the notice reports what is stored.
    const bool freeCameraCurrent = hotkeyActions.isFreeCameraCurrent && hotkeyActions.isFreeCameraCurrent();
    int32_t value = 0;
    if (freeCameraCurrent && freeCamController) {
        freeCamController->inertia = freeCamController->inertia ? 0 : 1;
        freeCamController->Reset();
        value = freeCamController->inertia;
    }
    freeCamInertia = value;
    liveSettings.freeCamInertia = value;
    ShowNotification(value ? ORVO_TEXT("Free camera inertia: on") : ORVO_TEXT("Free camera inertia: off"),
                     kInertiaNoticeSeconds);
}

void OrvoCore::ConnectInputToHostWindow()
{
    const HostPointers& host = Host();
    const bool connected = ConnectInputToWindow(host.window, input);
    platform::Rect rect;
    // Falls back to the rectangle resolved at start-up when there is no window, the input could
    // not be connected or the window rectangle cannot be read.
    if (!host.window || !connected || !platform::ReadWindowRect(host.window, rect)) rect = host.windowRect;
    input.windowX = rect.left;
    input.windowY = rect.top;
    input.windowWidth = static_cast<uint32_t>(rect.Width());
    input.windowHeight = static_cast<uint32_t>(rect.Height());
}

}  // namespace orvo
