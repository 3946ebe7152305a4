#pragma once
// The operations hotkeys reach in other subsystems. OrvoCore owns one table and fills it at
// start-up; hotkey actions call the fields when they fire, so a field may be set after the
// hotkeys were created. A field still empty when its key fires is logged, not skipped silently.
//
// Field                     command(s) / fixed key                 operation
// toggleFreeCamera          FreeCamera (F9)                        ToggleFreeCamera
// toggleFreeCameraInertia   FreeCameraInertia (F8)                 OrvoCore::ToggleFreeCameraInertia
// stepCamera                NextCamera +1, PreviousCamera -1       StepCamera
// toggleAutomaticMode       AutomaticMode, PadStart                automatic-mode switch, opposite flag
// placeFreeCamera           PlaceNearCar 0, AimAtCar 1, PlaceAhead 2   OrvoCore::PlaceFreeCamera
// modeAction                ModeAction 0, ModeActionAlt 1; PadShoulderA/B   current mode's Action
// modeSecondaryAction       ModeSecondaryAction(Alt) 0/1; PadShoulderX/Y    current mode's SecondaryAction
// toggleHelpPages           HelpPages                              help pages (not in game mode 1)
// toggleHelpTable           HelpTable                              key table (not in game mode 1)
// toggleOverlayMenus        OverlayMenus, PadBack                  tutorial start, else overlay menus
// toggleSecondMenus         SecondMenus                            tutorial start, else second menus
// toggleCarCompass          CarCompass                             car compass flags
// toggleOverlayElement      OverlayElement                         OrvoCore's extra display element
// overlayMenu.*             arrows, Enter, Backspace; pad d-pad, A, B    MenuSystem of the overlay
// practiceMenu.*            the same keys in the tutorial          the tutorial's practice MenuSystem
// tutorialNextStep          Space in the tutorial                  OrvoTutorial::NextStep
// demonstrationSwitch       F9 on the front-end page               Demonstration::Switch
// demonstrationNextScene    Tab on the front-end page              Demonstration::NextScene
// isFreeCameraCurrent       (query of FreeCameraInertia)           the free camera is the current mode
//
// Navigation: up = SelectPrevious, down = SelectNext, left/right = ChangeValue(-1/+1),
// select = Activate, back = MenuSystem::Back; each does nothing while its menu system is hidden.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "input/hotkey_list.h"

namespace orvo {

struct MenuNavigation {
    std::function<void()> up, down, left, right, select, back;
};

struct HotkeyActions {
    std::function<void()> toggleFreeCamera;
    std::function<void()> toggleFreeCameraInertia;
    std::function<void(int32_t)> stepCamera;
    std::function<void()> toggleAutomaticMode;
    std::function<void(int32_t)> placeFreeCamera;
    std::function<void(int32_t)> modeAction;
    std::function<void(int32_t)> modeSecondaryAction;
    std::function<void()> toggleHelpPages;
    std::function<void()> toggleHelpTable;
    std::function<void()> toggleOverlayMenus;
    std::function<void()> toggleSecondMenus;
    std::function<void()> toggleCarCompass;
    std::function<void()> toggleOverlayElement;

    MenuNavigation overlayMenu;
    MenuNavigation practiceMenu;
    std::function<void()> tutorialNextStep;
    std::function<void()> demonstrationSwitch;
    std::function<void()> demonstrationNextScene;

    std::function<bool()> isFreeCameraCurrent;

    // Start-up hook of CreateOrvoHotkeys, skipped when empty: brings the bindings in from the
    // hotkey file (read, migrate, write back as needed).
    std::function<void(HotkeyList&)> loadHotkeyFile;
};

// Every field above is a callable of the same size; the start-up check names each one.
inline constexpr size_t kHotkeyActionSlots = 30;

}  // namespace orvo
