/*
 * Implements the edits on menu items and the factories that fill one MenuItem for each kind.
 * FlagRef reads and writes a flag through an untyped address as either one byte or a four-byte
 * word. Toggle and StepChoice apply an edit, then fire the item's callbacks in a fixed order.
 */
#include "overlay/menu_item.h"

#include <cstring>

namespace orvo {

bool FlagRef::IsSet() const
{
    if (!address_) return false;
    // Width 1 reads one byte; any other width reads four bytes through memcpy, which needs no
    // alignment.
    if (width_ == 1) return *static_cast<const uint8_t*>(address_) != 0;
    uint32_t word;
    std::memcpy(&word, address_, sizeof word);
    return word != 0;
}

void FlagRef::Store(bool on) const
{
    if (!address_) return;
    if (width_ == 1) {
        *static_cast<uint8_t*>(address_) = on ? 1 : 0;
    } else {
        const uint32_t word = on ? 1 : 0;
        std::memcpy(address_, &word, sizeof word);
    }
}

void MenuItem::Toggle()
{
    if (toggleTarget) {
        // Read, then store the opposite. onToggle gets the new state, and onChanged runs
        // afterwards even when there is no target.
        const bool on = !toggleTarget.IsSet();
        toggleTarget.Store(on);
        if (onToggle) onToggle(on);
    }
    if (onChanged) onChanged();
}

void MenuItem::StepChoice(float stepBy)
{
    if (!choiceIndex || choices.empty()) return;
    const auto n = static_cast<int32_t>(choices.size());
    const int32_t old = *choiceIndex;
    // Non-negative remainder, so an index that was out of range still lands inside the list.
    const int64_t sum = static_cast<int64_t>(stepBy) + old;
    const auto next = static_cast<int32_t>((sum % n + n) % n);
    *choiceIndex = next;
    // onChoice fires only when the index actually changed, so a one-item list never calls it.
    if (next != old && onChoice) onChoice(next);
}

MenuItem CreateActionItem(std::string label, std::function<void()> action, std::string description, bool enabled)
{
    MenuItem item;
    item.kind = ItemKind::Action;
    // name starts as a copy of the label, taken before the label is moved.
    item.name = label;
    item.label = std::move(label);
    item.action = std::move(action);
    item.description = std::move(description);
    item.enabled = enabled;
    return item;
}

MenuItem CreateValueItem(std::string label, float* value, float step, float minimum, float maximum,
                         std::string format, std::string description)
{
    MenuItem item;
    item.kind = ItemKind::Value;
    item.name = label;
    item.label = std::move(label);
    item.value = value;
    item.step = step;
    item.minimum = minimum;
    item.maximum = maximum;
    item.format = std::move(format);
    item.description = std::move(description);
    item.onValueSet = [value](float stored) {
        if (value) *value = stored;
    };
    return item;
}

MenuItem CreateValueItemR(std::string label, float* value, std::string format)
{
    MenuItem item;
    item.kind = ItemKind::Value;
    item.name = label;
    item.label = std::move(label);
    item.value = value;
    // A read-only row has zero step and equal bounds, and is disabled, so Step skips it and
    // ChangeValue and Activate ignore it.
    item.step = 0.0f;
    item.minimum = 0.0f;
    item.maximum = 0.0f;
    item.format = std::move(format);
    item.onValueSet = [](float) {};
    item.enabled = false;
    return item;
}

MenuItem CreateToggleItem(std::string label, FlagRef flag, std::string description)
{
    MenuItem item;
    item.kind = ItemKind::Toggle;
    item.name = label;
    item.label = std::move(label);
    item.toggleTarget = flag;
    item.description = std::move(description);
    // The callback stores the new state through its own copy of the FlagRef.
    item.onToggle = [flag](bool on) { flag.Store(on); };
    return item;
}

MenuItem CreateChoiceItem(std::string label, std::vector<std::string> choices, int32_t* index, std::string description,
                          bool enabled, std::function<void(int)> onChoice)
{
    MenuItem item;
    item.kind = ItemKind::Choice;
    item.name = label;
    item.label = std::move(label);
    item.choices = std::move(choices);
    item.choiceIndex = index;
    item.description = std::move(description);
    item.enabled = enabled;
    // onChoice may be empty; StepChoice checks it before calling.
    item.onChoice = std::move(onChoice);
    return item;
}

}  // namespace orvo
