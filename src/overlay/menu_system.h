#pragma once
// A set of named menus, one of them current, shown or hidden as a whole. The six navigation
// commands act only while the system is visible.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "overlay/menu.h"

namespace orvo {

// Where a user has got to in a menu system: shown or not, the current menu, each menu's
// selection and way back. It outlives the menus, so they can be made again for a new screen.
struct MenuSystemState {
    struct Place {
        std::string name;
        uint32_t selected = 0;
        std::string parent;
    };
    bool visible = false;
    std::string current;
    std::vector<Place> places;
};

class MenuSystem {
public:
    MenuSystem() = default;
    // Items' back actions point at their system, so it stays where it was made.
    MenuSystem(const MenuSystem&) = delete;
    MenuSystem& operator=(const MenuSystem&) = delete;

    // Replaces a menu of the same name; the new menu takes the current logo texture.
    Menu& CreateMenu(const std::string& name, const MenuStyle& style);
    [[nodiscard]] Menu* Find(const std::string& name);

    // Makes the named menu current with its first item selected and runs its onShow callbacks.
    void SwitchToMenu(const std::string& name);
    // As SwitchToMenu, and lets target's item named backName and the back command return to returnTo.
    void SwitchToMenuReturn(const std::string& target, const std::string& returnTo, const std::string& backName);
    // To the current menu's parent, selection untouched.
    void Back();
    // Runs the current menu's onShow callbacks either way.
    void SetVisible(bool flag);

    // Navigation commands (hotkeys and gamepad buttons).
    void NavigateUp();
    void NavigateDown();
    void NavigateLeft();
    void NavigateRight();
    void NavigateSelect();
    void NavigateBack();

    // Draws the current menu while visible.
    void Render();

    [[nodiscard]] MenuSystemState State() const;
    // Menus of the same names take the places back; the current menu runs its onShow.
    void Restore(const MenuSystemState& state);

    [[nodiscard]] bool Visible() const { return visible_; }
    [[nodiscard]] Menu* Current() const { return current_; }
    [[nodiscard]] const std::map<std::string, std::unique_ptr<Menu>>& Menus() const { return menus_; }

    std::string logoTexture;

private:
    std::map<std::string, std::unique_ptr<Menu>> menus_;
    bool visible_ = false;
    Menu* current_ = nullptr;
};

}  // namespace orvo
