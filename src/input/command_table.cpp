/*
 * Fills the two key tables as literal row lists. CommandTable holds the rebindable commands in the
 * order the hotkey file and searches use. FixedKeyTable holds keys tied to an input context that
 * users cannot rebind. Small constexpr helpers build the combos and actions, so each row reads as
 * id, name, key, pad button, flags, action and key-table place. All shot commands run the EditShot
 * operation and pass their ShotCommand value as the argument.
 */
#include "input/command_table.h"

#include "input/command_ids.h"
#include "input/key_codes.h"
#include "input/shot_commands.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// Key, Ctrl, Shift and CtrlShift differ only in the second and third KeyCombo fields: Ctrl sets
// the second to 1, Shift sets the third, and CtrlShift sets both.
constexpr KeyCombo Key(uint32_t code) { return KeyCombo{code, 0, 0}; }
constexpr KeyCombo Ctrl(uint32_t code) { return KeyCombo{code, 1, 0}; }
constexpr KeyCombo Shift(uint32_t code) { return KeyCombo{code, 0, 1}; }
constexpr KeyCombo CtrlShift(uint32_t code) { return KeyCombo{code, 1, 1}; }

constexpr KeyAction Does(Operation operation, int32_t argument = 0) { return KeyAction{operation, argument}; }
// One operation serves all twelve shot rows, and the enum value tells them apart.
constexpr KeyAction Shot(ShotCommand command) { return Does(Operation::EditShot, static_cast<int32_t>(command)); }

}  // namespace

std::vector<CommandRow> CommandTable()
{
    using namespace command;
    using namespace command_flag;
    using O = Operation;
    // A 0 pad code marks a row that no pad button runs.
    constexpr uint32_t noPad = 0;
    // held has operation None and argument 0, and the kHeld rows carry it because they are read
    // while down rather than dispatched.
    constexpr KeyAction held{};
    // Rows are not in id order, since ModeActionAlt (11) comes before ModeSecondaryAction (10).
    // Key-table places are set per row, not by position, so FreeCameraInertia, listed second,
    // takes place 5 after AutomaticMode at 4. HostCameraKey, SecondMenus and OverlayElement carry
    // kNotInFile, so they keep these defaults.
    return {
        // id, name, default key, pad button, flags, action, key table line
        {kFreeCamera, "FreeCamera", Key(vk::F(9)), noPad, 0, Does(O::ToggleFreeCamera), 1},
        {kFreeCameraInertia, "FreeCameraInertia", Key(vk::F(8)), noPad, 0, Does(O::ToggleFreeCameraInertia), 5},
        // The game's own camera key: Orvo only watches it.
        {kHostCameraKey, "HostCameraKey", Key(vk::F(7)), noPad, kNotInFile, Does(O::None), 0},
        {kNextCamera, "NextCamera", Key(vk::kTab), noPad, 0, Does(O::StepCamera, +1), 2},
        {kPreviousCamera, "PreviousCamera", Shift(vk::kTab), noPad, 0, Does(O::StepCamera, -1), 3},
        {kAutomaticMode, "AutomaticMode", Key(vk::kSpace), PadStart, 0, Does(O::ToggleAutomaticMode), 4},
        {kPlaceNearCar, "PlaceNearCar", Key(vk::Char('M')), noPad, kRepeats, Does(O::PlaceFreeCamera, 0), 6},
        {kAimAtCar, "AimAtCar", Key(vk::Char('L')), noPad, kRepeats, Does(O::PlaceFreeCamera, 1), 7},
        {kPlaceAhead, "PlaceAhead", Key(vk::Char('N')), noPad, kRepeats, Does(O::PlaceFreeCamera, 2), 8},
        {kModeAction, "ModeAction", Ctrl(vk::Char('2')), PadShoulderA, 0, Does(O::ModeAction, 0), 9},
        {kModeActionAlt, "ModeActionAlt", Ctrl(vk::Char('3')), PadShoulderB, 0, Does(O::ModeAction, 1), 10},
        {kModeSecondaryAction, "ModeSecondaryAction", Shift(vk::Char('2')), PadShoulderX, 0,
         Does(O::ModeSecondaryAction, 0), 11},
        {kModeSecondaryActionAlt, "ModeSecondaryActionAlt", Shift(vk::Char('3')), PadShoulderY, 0,
         Does(O::ModeSecondaryAction, 1), 12},
        {kHelpPages, "HelpPages", Key(vk::F(1)), noPad, 0, Does(O::ToggleHelpPages), 15},
        {kHelpTable, "HelpTable", Key(vk::F(2)), noPad, 0, Does(O::ToggleHelpTable), 16},
        {kOverlayMenus, "OverlayMenus", Key(vk::Char('H')), PadBack, 0, Does(O::ToggleOverlayMenus), 13},
        {kSecondMenus, "SecondMenus", Ctrl(vk::Char('H')), noPad, kNotInFile, Does(O::ToggleSecondMenus), 14},
        {kCarCompass, "CarCompass", Key(vk::F(3)), noPad, 0, Does(O::ToggleCarCompass), 17},
        {kOverlayElement, "OverlayElement", Key(vk::F(4)), noPad, kNotInFile, Does(O::ToggleOverlayElement), 18},
        {kMoveForward, "MoveForward", Key(vk::Char('E')), noPad, kHeld, held, 0},
        {kMoveBackward, "MoveBackward", Key(vk::Char('D')), noPad, kHeld, held, 0},
        {kMoveLeft, "MoveLeft", Key(vk::Char('S')), noPad, kHeld, held, 0},
        {kMoveRight, "MoveRight", Key(vk::Char('F')), noPad, kHeld, held, 0},
        {kMoveUp, "MoveUp", Key(vk::Char('T')), noPad, kHeld, held, 0},
        {kMoveDown, "MoveDown", Key(vk::Char('G')), noPad, kHeld, held, 0},
        {kRollModifier, "RollModifier", Key(vk::Char('R')), noPad, kHeld, held, 0},
        {kShotAddKey, "ShotAddKey", Key(vk::Char('K')), noPad, 0, Shot(ShotCommand::AddKey), 0},
        {kShotReplaceKey, "ShotReplaceKey", Shift(vk::Char('K')), noPad, 0, Shot(ShotCommand::ReplaceKey), 0},
        {kShotDeleteKey, "ShotDeleteKey", Ctrl(vk::Char('K')), noPad, 0, Shot(ShotCommand::DeleteKey), 0},
        {kShotKeyEarlier, "ShotKeyEarlier", Shift(vk::Char('U')), noPad, kRepeats, Shot(ShotCommand::MoveKeyEarlier), 0},
        {kShotKeyLater, "ShotKeyLater", Shift(vk::Char('I')), noPad, kRepeats, Shot(ShotCommand::MoveKeyLater), 0},
        {kShotPreviousKey, "ShotPreviousKey", Key(vk::Char('U')), noPad, 0, Shot(ShotCommand::PreviousKey), 0},
        {kShotNextKey, "ShotNextKey", Key(vk::Char('I')), noPad, 0, Shot(ShotCommand::NextKey), 0},
        {kShotClear, "ShotClear", CtrlShift(vk::Char('K')), noPad, 0, Shot(ShotCommand::Clear), 0},
        {kShotNext, "ShotNext", Key(vk::Char('O')), noPad, 0, Shot(ShotCommand::NextShot), 0},
        {kShotPrevious, "ShotPrevious", Shift(vk::Char('O')), noPad, 0, Shot(ShotCommand::PreviousShot), 0},
        {kShotPlay, "ShotPlay", Key(vk::Char('P')), noPad, 0, Shot(ShotCommand::Play), 0},
        {kShotPreview, "ShotPreview", Shift(vk::Char('P')), noPad, 0, Shot(ShotCommand::Preview), 0},
    };
}

// These rows are registered before the commands and the first binding of a key wins. F9, Tab and
// F7, bound here for the FrontEnd context, are therefore taken by these rows ahead of FreeCamera,
// NextCamera and HostCameraKey.
std::vector<FixedKeyRow> FixedKeyTable()
{
    using O = Operation;
    // The arrows, Enter and Back appear once per context with different operations, so what a key
    // does depends on the context it is read in.
    const InputContext game = InputContext::InGame, tour = InputContext::Tutorial, page = InputContext::FrontEnd;
    // Left and right repeat in both contexts, while up and down do not. Pad rows set padMenuKey,
    // so they exist only while gamepadMenuKeys is on, except kPadGiveViewBack, which is always
    // registered.
    return {
        // key, context, repeats, pad menu key, action
        {vk::kUp, game, false, false, Does(O::MenuUp)},
        {vk::kDown, game, false, false, Does(O::MenuDown)},
        {vk::kLeft, game, true, false, Does(O::MenuLeft)},
        {vk::kRight, game, true, false, Does(O::MenuRight)},
        {vk::kEnter, game, false, false, Does(O::MenuSelect)},
        {vk::kBack, game, false, false, Does(O::MenuBack)},
        {vk::kUp, tour, false, false, Does(O::PracticeUp)},
        {vk::kDown, tour, false, false, Does(O::PracticeDown)},
        {vk::kLeft, tour, true, false, Does(O::PracticeLeft)},
        {vk::kRight, tour, true, false, Does(O::PracticeRight)},
        {vk::kEnter, tour, false, false, Does(O::PracticeSelect)},
        {vk::kBack, tour, false, false, Does(O::PracticeBack)},
        {vk::kSpace, tour, false, false, Does(O::TutorialNextStep)},
        {vk::F(9), page, false, false, Does(O::DemonstrationSwitch)},
        {vk::kTab, page, false, false, Does(O::DemonstrationNextScene)},
        // The host's own camera key on the page: taken, so it does nothing there.
        {vk::F(7), page, false, false, Does(O::None)},
        {kPadGiveViewBack, game, false, false, Does(O::GiveViewBack)},
        {PadDpadUp, game, false, true, Does(O::MenuUp)},
        {PadDpadDown, game, false, true, Does(O::MenuDown)},
        {PadDpadLeft, game, true, true, Does(O::MenuLeft)},
        {PadDpadRight, game, true, true, Does(O::MenuRight)},
        {PadA, game, false, true, Does(O::MenuSelect)},
        {PadB, game, false, true, Does(O::MenuBack)},
    };
}

}  // namespace orvo
