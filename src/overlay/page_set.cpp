/*
 * Owns pages by name in a map, with a raw pointer to the current one that SwitchTo sets and Draw
 * uses. CreatePage either registers a new top-level page under the name or returns a sub-page
 * owned by its parent, which the map never holds.
 */
#include "overlay/page_set.h"

#include "overlay/overlay_renderer.h"

namespace orvo {

Page& PageSet::CreatePage(const std::string& name, const PageStyle& style, const std::string& title,
                          std::function<bool()> condition, Page* parent)
{
    if (condition && parent) {
        Page& sub = parent->AddSubPage(std::move(condition));
        // A sub-page draws over its parent: its own background would darken the page twice.
        sub.titleString = title;
        sub.Layout();
        if (sub.background) sub.background->visible = false;
        return sub;
    }
    auto page = std::make_unique<Page>(*ActiveRenderer(), style, title);
    page->condition = std::move(condition);
    page->Layout();
    auto& slot = pages[name];
    // Reusing an existing name destroys the old page, so a current pointer to it is cleared first
    // rather than left pointing at freed memory.
    if (slot.get() == current) current = nullptr;
    slot = std::move(page);
    return *slot;
}

Page* PageSet::Find(const std::string& name)
{
    const auto found = pages.find(name);
    return found == pages.end() ? nullptr : found->second.get();
}

void PageSet::SwitchTo(const std::string& name)
{
    if (Page* page = Find(name)) current = page;
}

std::string PageSet::CurrentName() const
{
    // A linear scan comparing pointers; with no current page, or a current sub-page that the map
    // does not hold, it yields the empty string.
    for (const auto& [name, page] : pages)
        if (page.get() == current) return name;
    return {};
}

void PageSet::Draw()
{
    if (visible && current) current->Draw();
}

}  // namespace orvo
