/*
 * Gives each Operation a name for log lines and runs the callbacks stored per operation. Connect
 * puts a callback into the operation's slot and wraps a no-argument one, so every slot takes the
 * same int32_t argument. Run looks the slot up only when it is called and logs any slot that is
 * still empty.
 */
#include "input/hotkey_actions.h"

#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {

// There is one case per enumerator; an operation without a case falls through to "?", and Count
// breaks out to the same text.
const char* OperationName(Operation operation)
{
    switch (operation) {
    case Operation::None: return ORVO_TEXT("None");
    case Operation::ToggleFreeCamera: return ORVO_TEXT("ToggleFreeCamera");
    case Operation::ToggleFreeCameraInertia: return ORVO_TEXT("ToggleFreeCameraInertia");
    case Operation::StepCamera: return ORVO_TEXT("StepCamera");
    case Operation::ToggleAutomaticMode: return ORVO_TEXT("ToggleAutomaticMode");
    case Operation::GiveViewBack: return ORVO_TEXT("GiveViewBack");
    case Operation::PlaceFreeCamera: return ORVO_TEXT("PlaceFreeCamera");
    case Operation::ModeAction: return ORVO_TEXT("ModeAction");
    case Operation::ModeSecondaryAction: return ORVO_TEXT("ModeSecondaryAction");
    case Operation::ToggleHelpPages: return ORVO_TEXT("ToggleHelpPages");
    case Operation::ToggleHelpTable: return ORVO_TEXT("ToggleHelpTable");
    case Operation::ToggleOverlayMenus: return ORVO_TEXT("ToggleOverlayMenus");
    case Operation::ToggleSecondMenus: return ORVO_TEXT("ToggleSecondMenus");
    case Operation::ToggleCarCompass: return ORVO_TEXT("ToggleCarCompass");
    case Operation::ToggleOverlayElement: return ORVO_TEXT("ToggleOverlayElement");
    case Operation::EditShot: return ORVO_TEXT("EditShot");
    case Operation::MenuUp: return ORVO_TEXT("MenuUp");
    case Operation::MenuDown: return ORVO_TEXT("MenuDown");
    case Operation::MenuLeft: return ORVO_TEXT("MenuLeft");
    case Operation::MenuRight: return ORVO_TEXT("MenuRight");
    case Operation::MenuSelect: return ORVO_TEXT("MenuSelect");
    case Operation::MenuBack: return ORVO_TEXT("MenuBack");
    case Operation::PracticeUp: return ORVO_TEXT("PracticeUp");
    case Operation::PracticeDown: return ORVO_TEXT("PracticeDown");
    case Operation::PracticeLeft: return ORVO_TEXT("PracticeLeft");
    case Operation::PracticeRight: return ORVO_TEXT("PracticeRight");
    case Operation::PracticeSelect: return ORVO_TEXT("PracticeSelect");
    case Operation::PracticeBack: return ORVO_TEXT("PracticeBack");
    case Operation::TutorialNextStep: return ORVO_TEXT("TutorialNextStep");
    case Operation::DemonstrationSwitch: return ORVO_TEXT("DemonstrationSwitch");
    case Operation::DemonstrationNextScene: return ORVO_TEXT("DemonstrationNextScene");
    case Operation::Count: break;
    }
    return ORVO_TEXT("?");
}

// An empty function clears the slot instead of being wrapped, because a wrapper around it would
// test as connected and then throw std::bad_function_call when run.
void HotkeyActions::Connect(Operation operation, std::function<void()> action)
{
    if (!action) {
        At(operation) = nullptr;
        return;
    }
    // The number is accepted and dropped, so Run can pass its argument to every slot alike.
    At(operation) = [action = std::move(action)](int32_t) { action(); };
}

void HotkeyActions::Run(Operation operation, int32_t argument) const
{
    // None returns here without a log line, and Count returns before indexing because it equals
    // the array's size, one past its last slot.
    if (operation == Operation::None || operation == Operation::Count) return;
    if (const auto& action = At(operation))
        action(argument);
    else
        LogWrite(ORVO_TEXT("Hotkey %s reached an operation that is not connected"), OperationName(operation));
}

}  // namespace orvo
