#include "camera/free_cam_factory.h"

#include "camera/free_cam_flight.h"
#include "camera/free_cam_gamepad.h"
#include "settings/settings_block.h"

namespace orvo {

// Builds the controller for a scheme, copies the inertia setting into it and resets it before
// returning it.
std::unique_ptr<FreeCamController> CreateController(int32_t scheme, const FreeCamLinks& links)
{
    std::unique_ptr<FreeCamController> controller;
    if (scheme == kMouseFlight) {
        controller = std::make_unique<MouseFlightController>(links);
    } else if (scheme == kGamepadFlight) {
        auto pad = std::make_unique<GamepadFlightController>(links);
        // Points at the live settings value, so wheel changes to the keyboard top speed also
        // rescale stick travel.
        pad->maxSpeed = &links.settings->freeCamMaxSpeed;
        controller = std::move(pad);
    } else {
        controller = std::make_unique<KeyboardFlightController>(links);
    }
    controller->inertia = links.settings->freeCamInertia == 1 ? 1 : 0;
    // For flight controllers this sets resetPending, so the first field-of-view zoom starts
    // afresh.
    controller->Reset();
    return controller;
}

}  // namespace orvo
