#pragma once
// Named pages, one of them current, shown or hidden as a whole; pages can be looked up by
// camera id. Used by the help pages and the tutorial.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "overlay/camera_id_map.h"
#include "overlay/page.h"

namespace orvo {

class PageSet {
public:
    // Makes and lays out a page. With a condition and a parent the page becomes the parent's
    // sub-page instead of being registered.
    Page& CreatePage(const std::string& name, const PageStyle& style, const std::string& title,
                     std::function<bool()> condition = {}, Page* parent = nullptr);
    [[nodiscard]] Page* Find(const std::string& name);
    // Names that are not registered leave the current page as it is.
    void SwitchTo(const std::string& name);
    // Draws the current page while the set is visible.
    void Draw();

    [[nodiscard]] Page* Current() const { return current; }
    // The current page's name, empty without one.
    [[nodiscard]] std::string CurrentName() const;
    [[nodiscard]] const std::map<std::string, std::unique_ptr<Page>>& Pages() const { return pages; }

    std::map<std::string, std::unique_ptr<Page>> pages;
    bool visible = false;
    Page* current = nullptr;
    Page* hintPage = nullptr;
    CameraIdMap pageOfCamera;
};

}  // namespace orvo
