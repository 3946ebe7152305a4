#pragma once
// A menu: a titled list of items drawn over the game picture, with one selected item. The menu
// keeps plain pointers to drawing objects that the renderer owns.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "overlay/image_object.h"
#include "overlay/menu_item.h"
#include "overlay/menu_panel.h"
#include "overlay/menu_style.h"
#include "overlay/text_object.h"

namespace orvo {

class Menu {
public:
    Menu(std::string name, const MenuStyle& style, std::string logoTexture);

    void AddItem(MenuItem item);
    // Places every drawing object; once the items are in. Calling it again places new items too.
    // The background ends below the lowest thing the menu shows (rows, the tallest description,
    // the panel, extendTo), never lower than the style's bottom.
    void Layout();
    // Where the tallest description ends once laid out (percent from the top of the screen).
    [[nodiscard]] float DescriptionsBottom() const;
    // Draws the menu as it is now (current menu only).
    void Render();

    // Up and down: skip disabled items, wrap around, keep the selection when nothing else is enabled.
    void SelectNext();
    void SelectPrevious();
    void Activate();
    // Left (-1) and right (+1).
    void ChangeValue(float direction);
    // Runs every item's onShow, in order.
    void RunOnShow();
    // The two-column table under the rows, made on first use; null before the overlay started.
    MenuPanel* Panel();

    std::string name;
    std::vector<TextObject*> labelTexts;
    std::vector<ImageObject*> highlightBars;
    std::vector<TextObject*> valueTexts;
    std::vector<TextObject*> descriptionTexts;
    // What each value row shows, so an unchanged number is not formatted again.
    struct ShownNumber {
        float number = 0.0f;
        std::string format;
        bool valid = false;
    };
    std::vector<ShownNumber> shownNumbers;
    std::string logoTexture;
    ImageObject* background = nullptr;
    ImageObject* logo = nullptr;
    uint32_t selected = 0;
    MenuStyle style;
    std::vector<MenuItem> items;
    TextObject* title = nullptr;
    ImageObject* separator = nullptr;
    ImageObject* columnDivider = nullptr;
    bool locked = false;
    bool showTitle = true;
    std::string parent;
    std::unique_ptr<MenuPanel> panel;
    bool showPanel = true;
    // Where what the owner draws over the menu ends (percent from the top of the screen).
    float extendTo = 0.0f;

private:
    void Step(int32_t direction);
};

// The time stamps that rate-limit left/right on toggles and choices. One pair for the whole
// process: every menu of every menu system shares it.
struct ChangeStamps {
    int64_t lastCallNs = 0;
    int64_t lastChangeNs = 0;
    bool started = false;  // both stamps start one second before the first call
};
ChangeStamps& SharedChangeStamps();

}  // namespace orvo
