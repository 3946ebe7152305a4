#pragma once
// The operations keys reach in other subsystems. OrvoCore connects each one at start-up; a key
// calls its operation when it fires, so an operation may be connected after the keys were made.
// One still empty when its key fires is logged, not skipped silently. Which key runs which
// operation, with which number, is the command table's business (input/command_table.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace orvo {

class HotkeyList;

enum class Operation : uint8_t {
    None,  // the key is taken but does nothing
    ToggleFreeCamera,
    ToggleFreeCameraInertia,
    StepCamera,       // the number: +1 next, -1 previous
    ToggleAutomaticMode,
    GiveViewBack,     // the view back to the game's camera
    PlaceFreeCamera,  // the number: 0 near the car, 1 aim at it, 2 down the road
    ModeAction,       // the number: the current camera's first (0) or second (1) action
    ModeSecondaryAction,
    ToggleHelpPages,
    ToggleHelpTable,
    ToggleOverlayMenus,
    ToggleSecondMenus,
    ToggleCarCompass,
    ToggleOverlayElement,
    EditShot,  // the number: a ShotCommand
    // The overlay's menus; each step does nothing while its menus are hidden.
    MenuUp,
    MenuDown,
    MenuLeft,
    MenuRight,
    MenuSelect,
    MenuBack,
    // The same steps in the tour's practice menu.
    PracticeUp,
    PracticeDown,
    PracticeLeft,
    PracticeRight,
    PracticeSelect,
    PracticeBack,
    TutorialNextStep,
    DemonstrationSwitch,
    DemonstrationNextScene,
    Count
};

inline constexpr size_t kOperationCount = static_cast<size_t>(Operation::Count);

// The operation's name in log lines and the start-up check.
[[nodiscard]] const char* OperationName(Operation operation);

class HotkeyActions {
public:
    void Connect(Operation operation, std::function<void(int32_t)> action) { At(operation) = std::move(action); }
    // For operations that take no number.
    void Connect(Operation operation, std::function<void()> action);
    // Runs the operation; one not connected is logged. None does nothing.
    void Run(Operation operation, int32_t argument = 0) const;
    [[nodiscard]] bool Connected(Operation operation) const { return static_cast<bool>(At(operation)); }

    [[nodiscard]] std::function<void(int32_t)>& At(Operation operation)
    {
        return operations_[static_cast<size_t>(operation)];
    }
    [[nodiscard]] const std::function<void(int32_t)>& At(Operation operation) const
    {
        return operations_[static_cast<size_t>(operation)];
    }

    // Whether the free camera is the current camera (FreeCameraInertia acts only then).
    std::function<bool()> isFreeCameraCurrent;
    // Start-up hook of CreateOrvoHotkeys, skipped when empty: brings the bindings in from the
    // hotkey file (read, migrate, write back as needed).
    std::function<void(HotkeyList&)> loadHotkeyFile;

private:
    std::array<std::function<void(int32_t)>, kOperationCount> operations_;
};

}  // namespace orvo
