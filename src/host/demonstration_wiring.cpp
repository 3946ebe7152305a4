// OrvoCore's share of the camera demonstration behind its page in the host menu: the page's
// rows, the camera system and the host camera it hands back.
#include "host/orvo_core.h"
#include "input/input_state.h"

namespace orvo {

void OrvoCore::ConnectDemonstration()
{
    demonstration.hooks.pageShown = [this] { return frontEndPage.shown; };
    demonstration.hooks.setRowsVisible = [this](bool visible) { frontEndPage.settingsVisible = visible; };
    demonstration.hooks.setActive = [this](bool on) {
        SetActive(on);
        // Switching off silences the hotkeys, but the page's own keys must stay live while it shows.
        if (!on && frontEndPage.shown) EnablePageKeys();
    };
    demonstration.hooks.showFreeCamera = [this] {
        // The host's camera as it is now: the page may come before any run has set the links.
        camera.RefreshHostLinks();
        const CameraMode* current = camera.Current();
        if (!cameraSystemOn || !current || current->kind != CameraKind::Free) ToggleFreeCamera();
    };
    demonstration.hooks.selectHostCamera = [this] { cameraEvents.SelectHostCamera(kHostCameraTrackside); };
    demonstration.hooks.liveView = [this] { return &cameraView; };
    hotkeyActions.Connect(Operation::DemonstrationSwitch, [this] { demonstration.Switch(); });
    hotkeyActions.Connect(Operation::DemonstrationNextScene, [this] { demonstration.NextScene(); });
}

void OrvoCore::EnablePageKeys()
{
    HotkeyDispatcher& dispatcher = input.dispatcher;
    dispatcher.context = InputContext::FrontEnd;
    dispatcher.SetEnabled(true);
}

}  // namespace orvo
