#include "input/orvo_hotkeys.h"

#include "input/command_ids.h"
#include "input/input_state.h"
#include "input/key_codes.h"
#include "settings/settings_block.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

constexpr int32_t kHeldRepeatDelayMs = 500;
constexpr int64_t kMenuRepeatIntervalMs = 50;
constexpr int64_t kMenuRepeatDelayMs = 500;

template <class Function, class... Args>
void Call(const Function& operation, const char* role, Args... args)
{
    if (operation)
        operation(args...);
    else
        LogWrite(ORVO_TEXT("Hotkey %s reached an operation that is not connected"), role);
}

struct CommandRow {
    uint32_t id;
    const char* name;
    KeyCombo combo;
    uint8_t excludeFromFile;
    uint8_t repeat;
};

void AddCommands(HotkeyActions& a, HotkeyList& list)
{
    using namespace command;
    const auto action = [&a](auto member, const char* role, auto... args) -> std::function<void()> {
        return [&a, member, role, args...] { Call(a.*member, role, args...); };
    };
    const auto add = [&list](uint32_t id, const char* name, KeyCombo combo, std::function<void()> act,
                             uint8_t excludeFromFile = 0, uint8_t repeat = 0) {
        HotkeyDef& def = list.Add(HotkeyDef(id, name, combo, std::move(act)));
        def.excludeFromFile = excludeFromFile;
        if (repeat) {
            def.repeat = 1;
            def.repeatIntervalMs = 0;
            def.repeatDelayMs = kHeldRepeatDelayMs;
        }
    };
    const auto key = [](uint32_t code, bool ctrl = false, bool shift = false) {
        return KeyCombo{code, static_cast<uint8_t>(ctrl), static_cast<uint8_t>(shift)};
    };
    const auto nothing = [] {};

    add(kFreeCamera, "FreeCamera", key(vk::F(9)), action(&HotkeyActions::toggleFreeCamera, "FreeCamera"));
    add(kFreeCameraInertia, "FreeCameraInertia", key(vk::F(8)),
        action(&HotkeyActions::toggleFreeCameraInertia, "FreeCameraInertia"));
    add(kHostCameraKey, "HostCameraKey", key(vk::F(7)), nothing, 1);
    add(kNextCamera, "NextCamera", key(vk::kTab), action(&HotkeyActions::stepCamera, "NextCamera", 1));
    add(kPreviousCamera, "PreviousCamera", key(vk::kTab, false, true),
        action(&HotkeyActions::stepCamera, "PreviousCamera", -1));
    add(kAutomaticMode, "AutomaticMode", key(vk::kSpace), action(&HotkeyActions::toggleAutomaticMode, "AutomaticMode"));
    add(kPlaceNearCar, "PlaceNearCar", key(vk::Char('M')), action(&HotkeyActions::placeFreeCamera, "PlaceNearCar", 0),
        0, 1);
    add(kAimAtCar, "AimAtCar", key(vk::Char('L')), action(&HotkeyActions::placeFreeCamera, "AimAtCar", 1), 0, 1);
    add(kPlaceAhead, "PlaceAhead", key(vk::Char('N')), action(&HotkeyActions::placeFreeCamera, "PlaceAhead", 2), 0, 1);
    add(kModeAction, "ModeAction", key(vk::Char('2'), true), action(&HotkeyActions::modeAction, "ModeAction", 0));
    add(kModeActionAlt, "ModeActionAlt", key(vk::Char('3'), true),
        action(&HotkeyActions::modeAction, "ModeActionAlt", 1));
    add(kModeSecondaryAction, "ModeSecondaryAction", key(vk::Char('2'), false, true),
        action(&HotkeyActions::modeSecondaryAction, "ModeSecondaryAction", 0));
    add(kModeSecondaryActionAlt, "ModeSecondaryActionAlt", key(vk::Char('3'), false, true),
        action(&HotkeyActions::modeSecondaryAction, "ModeSecondaryActionAlt", 1));
    add(kHelpPages, "HelpPages", key(vk::F(1)), action(&HotkeyActions::toggleHelpPages, "HelpPages"));
    add(kHelpTable, "HelpTable", key(vk::F(2)), action(&HotkeyActions::toggleHelpTable, "HelpTable"));
    add(kOverlayMenus, "OverlayMenus", key(vk::Char('H')), action(&HotkeyActions::toggleOverlayMenus, "OverlayMenus"));
    add(kSecondMenus, "SecondMenus", key(vk::Char('H'), true), action(&HotkeyActions::toggleSecondMenus, "SecondMenus"),
        1);
    add(kCarCompass, "CarCompass", key(vk::F(3)), action(&HotkeyActions::toggleCarCompass, "CarCompass"));
    add(kOverlayElement, "OverlayElement", key(vk::F(4)),
        action(&HotkeyActions::toggleOverlayElement, "OverlayElement"), 1);
    add(kMoveForward, "MoveForward", key(vk::Char('E')), nullptr);
    add(kMoveBackward, "MoveBackward", key(vk::Char('D')), nullptr);
    add(kMoveLeft, "MoveLeft", key(vk::Char('S')), nullptr);
    add(kMoveRight, "MoveRight", key(vk::Char('F')), nullptr);
    add(kMoveUp, "MoveUp", key(vk::Char('T')), nullptr);
    add(kMoveDown, "MoveDown", key(vk::Char('G')), nullptr);
    add(kRollModifier, "RollModifier", key(vk::Char('R')), nullptr);
}

void RegisterFixedBindings(HotkeyActions& a, HotkeyDispatcher& dispatcher, bool padMenuKeys)
{
    const auto fixed = [&dispatcher](uint32_t keyCode, InputContext context, bool repeat, std::function<void()> act) {
        dispatcher.Register(keyCode, KeyModifiers{}, context, repeat ? 1 : 0, std::move(act),
                            repeat ? kMenuRepeatIntervalMs : 0, repeat ? kMenuRepeatDelayMs : 0);
    };
    const auto call = [&a](auto member, const char* role) -> std::function<void()> {
        return [&a, member, role] { Call(a.*member, role); };
    };
    const auto nav = [&a](MenuNavigation HotkeyActions::*menu, std::function<void()> MenuNavigation::*step,
                          const char* role) -> std::function<void()> {
        return [&a, menu, step, role] { Call(a.*menu.*step, role); };
    };
    const auto navigation = [&](MenuNavigation HotkeyActions::*menu, InputContext context, const char* role,
                                uint32_t up, uint32_t down, uint32_t left, uint32_t right, uint32_t select,
                                uint32_t back) {
        fixed(up, context, false, nav(menu, &MenuNavigation::up, role));
        fixed(down, context, false, nav(menu, &MenuNavigation::down, role));
        fixed(left, context, true, nav(menu, &MenuNavigation::left, role));
        fixed(right, context, true, nav(menu, &MenuNavigation::right, role));
        fixed(select, context, false, nav(menu, &MenuNavigation::select, role));
        fixed(back, context, false, nav(menu, &MenuNavigation::back, role));
    };
    const InputContext inGame = InputContext::InGame, tutorial = InputContext::Tutorial;

    navigation(&HotkeyActions::overlayMenu, inGame, "menu", vk::kUp, vk::kDown, vk::kLeft, vk::kRight, vk::kEnter,
               vk::kBack);
    fixed(vk::kSpace, tutorial, false, call(&HotkeyActions::tutorialNextStep, "tutorial"));
    navigation(&HotkeyActions::practiceMenu, tutorial, "practice menu", vk::kUp, vk::kDown, vk::kLeft, vk::kRight,
               vk::kEnter, vk::kBack);
    fixed(vk::F(9), InputContext::FrontEnd, false, call(&HotkeyActions::demonstrationSwitch, "demonstration"));
    fixed(vk::kTab, InputContext::FrontEnd, false, call(&HotkeyActions::demonstrationNextScene, "demonstration"));
    fixed(vk::F(7), InputContext::FrontEnd, false, [] {});
    if (padMenuKeys)
        navigation(&HotkeyActions::overlayMenu, inGame, "pad menu", PadDpadUp, PadDpadDown, PadDpadLeft,
                   PadDpadRight, PadA, PadB);
    fixed(PadBack, inGame, false, call(&HotkeyActions::toggleOverlayMenus, "PadBack"));
    fixed(PadStart, inGame, false, call(&HotkeyActions::toggleAutomaticMode, "PadStart"));
    fixed(PadShoulderA, inGame, false, [&a] { Call(a.modeAction, "PadShoulderA", 0); });
    fixed(PadShoulderB, inGame, false, [&a] { Call(a.modeAction, "PadShoulderB", 1); });
    fixed(PadShoulderX, inGame, false, [&a] { Call(a.modeSecondaryAction, "PadShoulderX", 0); });
    fixed(PadShoulderY, inGame, false, [&a] { Call(a.modeSecondaryAction, "PadShoulderY", 1); });
}

}  // namespace

void CreateOrvoHotkeys(HotkeyActions& actions, InputState& input, HotkeyList& list)
{
    AddCommands(actions, list);
    RegisterFixedBindings(actions, input.dispatcher, LiveSettings().gamepadMenuKeys != 0);
    if (actions.loadHotkeyFile) actions.loadHotkeyFile(list);
    RegisterHotkeys(list, input.dispatcher);
}

void RegisterHotkeys(const HotkeyList& list, HotkeyDispatcher& dispatcher)
{
    for (const HotkeyDef& def : list.Commands()) {
        if (!def.action) continue;
        dispatcher.Register(def.combo.keyCode, KeyModifiers{def.combo.shift, def.combo.ctrl, 0}, def.context,
                            def.repeat, def.action, static_cast<int64_t>(def.repeatIntervalMs),
                            static_cast<int64_t>(def.repeatDelayMs));
    }
}

}  // namespace orvo
