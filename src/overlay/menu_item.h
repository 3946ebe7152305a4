#pragma once
// One line of a menu. Items edit settings in place through pointers and report changes through
// stored callbacks; any callback may be absent.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvo {

enum class ItemKind : int32_t {
    Action = 0,  // select runs the action
    Value = 1,   // left/right step a float, clamped
    Toggle = 2,  // left/right flip a flag; select runs the action or flips
    Choice = 3,  // left/right move an index with wrap; select runs the action or steps forward
};

// A flag setting kept in one byte or in one 32-bit word. Only its own bytes are ever written,
// so flags that sit side by side never change each other.
class FlagRef {
public:
    FlagRef() = default;
    // Implicit, so a setting's address can be handed straight to CreateToggleItem.
    FlagRef(uint8_t* flag) : address_(flag), width_(1) {}
    FlagRef(bool* flag) : address_(flag), width_(1) {}
    FlagRef(int32_t* flag) : address_(flag), width_(4) {}
    FlagRef(uint32_t* flag) : address_(flag), width_(4) {}

    [[nodiscard]] explicit operator bool() const { return address_ != nullptr; }
    [[nodiscard]] const void* Address() const { return address_; }
    [[nodiscard]] bool IsSet() const;
    void Store(bool on) const;

private:
    void* address_ = nullptr;
    uint8_t width_ = 0;
};

struct MenuItem {
    ItemKind kind = ItemKind::Action;
    std::string name;  // set to the label at creation; searched by SwitchToMenuReturn
    std::string label;
    std::function<void()> action;
    std::string description;
    std::vector<std::string> labelChoices;
    std::function<int()> labelSelector;  // when set: label shown = labelChoices[labelSelector()]
    std::function<void(float)> onValueSet;
    float* value = nullptr;
    float step = 1.0f;      // displayed units
    float minimum = 0.0f;   // displayed units
    float maximum = 100.0f; // displayed units
    std::string format = "%.2f";
    float displayScale = 1.0f;  // displayed = stored x displayScale
    std::function<void(bool)> onToggle;
    FlagRef toggleTarget;
    std::vector<std::string> choices;
    int32_t* choiceIndex = nullptr;
    std::function<void(int)> onChoice;
    std::function<void()> onChanged;  // a Value's shown value really changed, or a toggle flipped
    std::function<bool()> isEnabled;  // evaluated every frame into enabled
    std::function<void()> onShow;     // the menu became current, or the menu system was shown or hidden
    bool enabled = true;

    // Flips the target (when set), reports the new state, then onChanged.
    void Toggle();
    // Moves the index by the truncated step with wrap; onChoice when it changed.
    void StepChoice(float step);
};

[[nodiscard]] MenuItem CreateActionItem(std::string label, std::function<void()> action, std::string description,
                                        bool enabled = true);
[[nodiscard]] MenuItem CreateValueItem(std::string label, float* value, float step, float minimum, float maximum,
                                       std::string format, std::string description);
// Shows a value read-only: greyed, skipped by up/down, never changed.
[[nodiscard]] MenuItem CreateValueItemR(std::string label, float* value, std::string format);
[[nodiscard]] MenuItem CreateToggleItem(std::string label, FlagRef flag, std::string description);
[[nodiscard]] MenuItem CreateChoiceItem(std::string label, std::vector<std::string> choices, int32_t* index,
                                        std::string description, bool enabled = true,
                                        std::function<void(int)> onChoice = {});

}  // namespace orvo
