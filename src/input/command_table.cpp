#include "input/command_table.h"

#include "input/command_ids.h"
#include "input/key_codes.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

constexpr KeyCombo Key(uint32_t code) { return KeyCombo{code, 0, 0}; }
constexpr KeyCombo Ctrl(uint32_t code) { return KeyCombo{code, 1, 0}; }
constexpr KeyCombo Shift(uint32_t code) { return KeyCombo{code, 0, 1}; }

constexpr KeyAction Does(Operation operation, int32_t argument = 0) { return KeyAction{operation, argument}; }

}  // namespace

std::vector<CommandRow> CommandTable()
{
    using namespace command;
    using namespace command_flag;
    using O = Operation;
    constexpr uint32_t noPad = 0;
    constexpr KeyAction held{};
    return {
        // id, name, default key, pad button, flags, action, key table line, the guide's words
        {kFreeCamera, "FreeCamera", Key(vk::F(9)), noPad, 0, Does(O::ToggleFreeCamera), 1,
         ORVO_TEXT("Free camera on or off")},
        {kFreeCameraInertia, "FreeCameraInertia", Key(vk::F(8)), noPad, 0, Does(O::ToggleFreeCameraInertia), 5,
         ORVO_TEXT("Free camera: gliding (inertia) on or off")},
        // The game's own camera key: Orvo only watches it.
        {kHostCameraKey, "HostCameraKey", Key(vk::F(7)), noPad, kNotInFile, Does(O::None), 0,
         ORVO_TEXT("Back to the game's camera (the game's own camera key)")},
        {kNextCamera, "NextCamera", Key(vk::kTab), noPad, 0, Does(O::StepCamera, +1), 2,
         ORVO_TEXT("Next camera")},
        {kPreviousCamera, "PreviousCamera", Shift(vk::kTab), noPad, 0, Does(O::StepCamera, -1), 3,
         ORVO_TEXT("Previous camera")},
        {kAutomaticMode, "AutomaticMode", Key(vk::kSpace), PadStart, 0, Does(O::ToggleAutomaticMode), 4,
         ORVO_TEXT("Automatic camera on or off (the camera drives itself)")},
        {kPlaceNearCar, "PlaceNearCar", Key(vk::Char('M')), noPad, kRepeats, Does(O::PlaceFreeCamera, 0), 6,
         ORVO_TEXT("Place the camera near the car (hold to keep it there)")},
        {kAimAtCar, "AimAtCar", Key(vk::Char('L')), noPad, kRepeats, Does(O::PlaceFreeCamera, 1), 7,
         ORVO_TEXT("Aim at the car (hold to keep aiming)")},
        {kPlaceAhead, "PlaceAhead", Key(vk::Char('N')), noPad, kRepeats, Does(O::PlaceFreeCamera, 2), 8,
         ORVO_TEXT("Place the camera ahead on the stage, looking back at the car")},
        {kModeAction, "ModeAction", Ctrl(vk::Char('2')), PadShoulderA, 0, Does(O::ModeAction, 0), 9,
         ORVO_TEXT("The current camera's action (e.g. start or end a path take, store view A)")},
        {kModeActionAlt, "ModeActionAlt", Ctrl(vk::Char('3')), PadShoulderB, 0, Does(O::ModeAction, 1), 10,
         ORVO_TEXT("The current camera's second action (e.g. store view B)")},
        {kModeSecondaryAction, "ModeSecondaryAction", Shift(vk::Char('2')), PadShoulderX, 0,
         Does(O::ModeSecondaryAction, 0), 11, ORVO_TEXT("The current camera's recall (e.g. go to view A)")},
        {kModeSecondaryActionAlt, "ModeSecondaryActionAlt", Shift(vk::Char('3')), PadShoulderY, 0,
         Does(O::ModeSecondaryAction, 1), 12, ORVO_TEXT("The current camera's second recall (e.g. go to view B)")},
        {kHelpPages, "HelpPages", Key(vk::F(1)), noPad, 0, Does(O::ToggleHelpPages), 15, ORVO_TEXT("Help pages")},
        {kHelpTable, "HelpTable", Key(vk::F(2)), noPad, 0, Does(O::ToggleHelpTable), 16, ORVO_TEXT("Key table")},
        {kOverlayMenus, "OverlayMenus", Key(vk::Char('H')), PadBack, 0, Does(O::ToggleOverlayMenus), 13,
         ORVO_TEXT("Orvo menus (the first time: the tour)")},
        {kSecondMenus, "SecondMenus", Ctrl(vk::Char('H')), noPad, kNotInFile, Does(O::ToggleSecondMenus), 14,
         ORVO_TEXT("Orvo's second menu set")},
        {kCarCompass, "CarCompass", Key(vk::F(3)), noPad, 0, Does(O::ToggleCarCompass), 17, ORVO_TEXT("Car compass")},
        {kOverlayElement, "OverlayElement", Key(vk::F(4)), noPad, kNotInFile, Does(O::ToggleOverlayElement), 18,
         ORVO_TEXT("Extra display element")},
        {kMoveForward, "MoveForward", Key(vk::Char('E')), noPad, kHeld, held, 0,
         ORVO_TEXT("Free camera, ESDF scheme: forward (hold)")},
        {kMoveBackward, "MoveBackward", Key(vk::Char('D')), noPad, kHeld, held, 0,
         ORVO_TEXT("Free camera, ESDF scheme: back (hold)")},
        {kMoveLeft, "MoveLeft", Key(vk::Char('S')), noPad, kHeld, held, 0,
         ORVO_TEXT("Free camera, ESDF scheme: left (hold)")},
        {kMoveRight, "MoveRight", Key(vk::Char('F')), noPad, kHeld, held, 0,
         ORVO_TEXT("Free camera, ESDF scheme: right (hold)")},
        {kMoveUp, "MoveUp", Key(vk::Char('T')), noPad, kHeld, held, 0, ORVO_TEXT("Free camera, ESDF scheme: up (hold)")},
        {kMoveDown, "MoveDown", Key(vk::Char('G')), noPad, kHeld, held, 0,
         ORVO_TEXT("Free camera, ESDF scheme: down (hold)")},
        {kRollModifier, "RollModifier", Key(vk::Char('R')), noPad, kHeld, held, 0,
         ORVO_TEXT("Free camera, Legacy and ESDF schemes: hold to roll with the mouse wheel")},
    };
}

std::vector<FixedKeyRow> FixedKeyTable()
{
    using O = Operation;
    const InputContext game = InputContext::InGame, tour = InputContext::Tutorial, page = InputContext::FrontEnd;
    const char* previous = ORVO_TEXT("Menus: previous item");
    const char* next = ORVO_TEXT("Menus: next item");
    const char* lower = ORVO_TEXT("Menus: lower the value (hold to repeat)");
    const char* raise = ORVO_TEXT("Menus: raise the value (hold to repeat)");
    const char* open = ORVO_TEXT("Menus: open or run the item");
    const char* back = ORVO_TEXT("Menus: back");
    return {
        // key, context, repeats, pad menu key, action, the guide's words
        {vk::kUp, game, false, false, Does(O::MenuUp), previous},
        {vk::kDown, game, false, false, Does(O::MenuDown), next},
        {vk::kLeft, game, true, false, Does(O::MenuLeft), lower},
        {vk::kRight, game, true, false, Does(O::MenuRight), raise},
        {vk::kEnter, game, false, false, Does(O::MenuSelect), open},
        {vk::kBack, game, false, false, Does(O::MenuBack), back},
        {vk::kUp, tour, false, false, Does(O::PracticeUp), ORVO_TEXT("Tutorial menu: previous item")},
        {vk::kDown, tour, false, false, Does(O::PracticeDown), ORVO_TEXT("Tutorial menu: next item")},
        {vk::kLeft, tour, true, false, Does(O::PracticeLeft), ORVO_TEXT("Tutorial menu: lower the value")},
        {vk::kRight, tour, true, false, Does(O::PracticeRight), ORVO_TEXT("Tutorial menu: raise the value")},
        {vk::kEnter, tour, false, false, Does(O::PracticeSelect), ORVO_TEXT("Tutorial menu: open or run the item")},
        {vk::kBack, tour, false, false, Does(O::PracticeBack), ORVO_TEXT("Tutorial menu: back")},
        {vk::kSpace, tour, false, false, Does(O::TutorialNextStep), ORVO_TEXT("Tutorial: next step")},
        {vk::F(9), page, false, false, Does(O::DemonstrationSwitch),
         ORVO_TEXT("Start or stop the camera demonstration behind the page")},
        {vk::kTab, page, false, false, Does(O::DemonstrationNextScene), ORVO_TEXT("Demonstration: next scene")},
        // The host's own camera key on the page: taken, so it does nothing there.
        {vk::F(7), page, false, false, Does(O::None), ""},
        {kPadGiveViewBack, game, false, false, Does(O::GiveViewBack), ORVO_TEXT("Back to the game's camera")},
        {PadDpadUp, game, false, true, Does(O::MenuUp), previous},
        {PadDpadDown, game, false, true, Does(O::MenuDown), next},
        {PadDpadLeft, game, true, true, Does(O::MenuLeft), lower},
        {PadDpadRight, game, true, true, Does(O::MenuRight), raise},
        {PadA, game, false, true, Does(O::MenuSelect), open},
        {PadB, game, false, true, Does(O::MenuBack), back},
    };
}

}  // namespace orvo
