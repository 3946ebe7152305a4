/*
 * Keeps named menus in a map that owns them and tracks one current menu by raw pointer. Navigation
 * forwards to the current menu only while the system is visible, and Back resolves the stored
 * parent name by lookup on each call. State copies every menu's selection and parent by name, so
 * Restore can reapply them to menus rebuilt later under the same names and skip names that no
 * longer exist.
 */
#include "overlay/menu_system.h"

namespace orvo {

Menu& MenuSystem::CreateMenu(const std::string& name, const MenuStyle& style)
{
    // For a new name operator[] makes an empty slot, so wasCurrent is false; for an existing name
    // the assignment below destroys the old menu along with its items, selection and parent.
    auto& slot = menus_[name];
    const bool wasCurrent = slot && slot.get() == current_;
    slot = std::make_unique<Menu>(name, style, logoTexture);
    // The replaced menu is gone; the system keeps showing the menu of that name.
    if (wasCurrent) current_ = slot.get();
    return *slot;
}

Menu* MenuSystem::Find(const std::string& name)
{
    const auto found = menus_.find(name);
    return found == menus_.end() ? nullptr : found->second.get();
}

void MenuSystem::SwitchToMenu(const std::string& name)
{
    Menu* menu = Find(name);
    if (!menu) return;
    current_ = menu;
    menu->selected = 0;
    menu->RunOnShow();
}

void MenuSystem::SwitchToMenuReturn(const std::string& target, const std::string& returnTo,
                                    const std::string& backName)
{
    Menu* menu = Find(target);
    if (!menu) return;
    current_ = menu;
    menu->selected = 0;
    menu->RunOnShow();
    for (MenuItem& item : menu->items) {
        if (item.name != backName) continue;
        // Only the first item whose name matches gets the new action. Names are labels at
        // creation, so backName must be the label text. The lambda captures this, which is why the
        // system cannot be copied.
        item.action = [this, returnTo] { SwitchToMenu(returnTo); };
        break;
    }
    // When returnTo is missing the old parent stays, while the item's action still names returnTo
    // and does nothing when pressed.
    if (Find(returnTo)) menu->parent = returnTo;
}

void MenuSystem::Back()
{
    if (!current_ || current_->parent.empty()) return;
    if (Menu* parent = Find(current_->parent)) current_ = parent;
}

void MenuSystem::SetVisible(bool flag)
{
    visible_ = flag;
    if (current_) current_->RunOnShow();
}

void MenuSystem::NavigateUp()
{
    if (visible_ && current_) current_->SelectPrevious();
}

void MenuSystem::NavigateDown()
{
    if (visible_ && current_) current_->SelectNext();
}

void MenuSystem::NavigateLeft()
{
    if (visible_ && current_) current_->ChangeValue(-1.0f);
}

void MenuSystem::NavigateRight()
{
    if (visible_ && current_) current_->ChangeValue(+1.0f);
}

void MenuSystem::NavigateSelect()
{
    if (visible_ && current_) current_->Activate();
}

void MenuSystem::NavigateBack()
{
    if (visible_) Back();
}

MenuSystemState MenuSystem::State() const
{
    MenuSystemState state;
    state.visible = visible_;
    if (current_) state.current = current_->name;
    for (const auto& [name, menu] : menus_) state.places.push_back({name, menu->selected, menu->parent});
    return state;
}

void MenuSystem::Restore(const MenuSystemState& state)
{
    for (const MenuSystemState::Place& place : state.places) {
        Menu* menu = Find(place.name);
        if (!menu) continue;
        // A saved selection is taken back only while the rebuilt menu still has that many items;
        // otherwise the menu keeps the selection it had.
        if (place.selected < menu->items.size()) menu->selected = place.selected;
        if (Find(place.parent)) menu->parent = place.parent;
    }
    if (Menu* current = Find(state.current)) current_ = current;
    visible_ = state.visible;
    if (current_) current_->RunOnShow();
}

void MenuSystem::Render()
{
    if (visible_ && current_) current_->Render();
}

}  // namespace orvo
