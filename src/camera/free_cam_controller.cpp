#include "camera/free_cam_controller.h"

#include "input/hotkey_text.h"
#include "input/input_state.h"
#include "input/key_codes.h"

namespace orvo {

void FreeCamController::Link(const FreeCamLinks& links)
{
    input = links.input;
    bindings = links.bindings;
    settings = links.settings;
    shared = links.shared;
    cursor = links.cursor;
}

// Held keys are read through the dispatcher, so nothing reads as held while it is off.
bool FreeCamController::CommandHeld(uint32_t id) const { return IsCommandHeld(*bindings, input->dispatcher, id); }
bool FreeCamController::ShiftDown() const { return input->dispatcher.IsDown(vk::kShift); }
bool FreeCamController::CtrlDown() const { return input->dispatcher.IsDown(vk::kControl); }
int32_t FreeCamController::Wheel() const { return input->wheelAccumulated; }

}  // namespace orvo
