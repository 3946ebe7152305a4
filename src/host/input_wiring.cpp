// OrvoCore's share of input and the free camera: hotkey operations it provides itself, the
// controller for the control scheme, and taking over the host window's input.
#include "camera/free_cam_factory.h"
#include "host/host_pointers.h"
#include "host/orvo_core.h"
#include "input/input_state.h"
#include "input/input_window_proc.h"
#include "platform/window.h"
#include "settings/settings_block.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// The page's schemes in their row order, and the controller each one flies with.
constexpr int32_t kSchemeLegacy = 0;
constexpr int32_t kSchemeEsdf = 1;
constexpr int32_t kSchemePad = 2;

[[nodiscard]] int32_t ControllerKindOfScheme(int32_t scheme)
{
    switch (scheme) {
    case kSchemeLegacy: return kKeyboardFlight;
    case kSchemeEsdf: return kMouseFlight;
    case kSchemePad: return kGamepadFlight;
    default: return kMouseFlight;
    }
}

constexpr float kInertiaNoticeSeconds = 3.0f;

}  // namespace

void OrvoCore::ConnectHotkeyActions()
{
    hotkeyActions.toggleFreeCameraInertia = [this] { ToggleFreeCameraInertia(); };
    hotkeyActions.demonstrationSwitch = [this] { demonstration.Switch(); };
    hotkeyActions.demonstrationNextScene = [this] { demonstration.NextScene(); };
    demonstration.hooks.setActive = [this](bool on) { SetActive(on); };
    // The same operation as the FreeCamera command, so it is connected in one place.
    demonstration.hooks.toggleFreeCamera = [this] {
        if (hotkeyActions.toggleFreeCamera)
            hotkeyActions.toggleFreeCamera();
        else
            LogWrite(ORVO_TEXT("The demonstration could not switch the free camera on"));
    };
}

void OrvoCore::SelectFreeCamController()
{
    const Settings& settings = LiveSettings();
    freeCamController = CreateController(ControllerKindOfScheme(settings.freeCamMode));
    freeCamInertia = settings.freeCamInertia == 1 ? 1 : 0;
    freeCamController->inertia = freeCamInertia;
}

void OrvoCore::ToggleFreeCameraInertia()
{
    const bool freeCameraCurrent = hotkeyActions.isFreeCameraCurrent && hotkeyActions.isFreeCameraCurrent();
    int32_t value = 0;
    if (freeCameraCurrent && freeCamController) {
        freeCamController->inertia = freeCamController->inertia ? 0 : 1;
        freeCamController->Reset();
        value = freeCamController->inertia;
    }
    freeCamInertia = value;
    LiveSettings().freeCamInertia = value;
    ShowNotification(value ? ORVO_TEXT("Free camera inertia: on") : ORVO_TEXT("Free camera inertia: off"),
                     kInertiaNoticeSeconds);
}

void OrvoCore::ConnectInputToHostWindow()
{
    const HostPointers& host = Host();
    const bool connected = ConnectInputToWindow(host.window);
    platform::Rect rect;
    if (!host.window || !connected || !platform::ReadWindowRect(host.window, rect)) rect = host.windowRect;
    InputState& input = InputState::Instance();
    input.windowX = rect.left;
    input.windowY = rect.top;
    input.windowWidth = static_cast<uint32_t>(rect.Width());
    input.windowHeight = static_cast<uint32_t>(rect.Height());
}

}  // namespace orvo
