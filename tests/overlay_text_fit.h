/*
 * TextFit walks the overlay and tutorial objects of an OrvoCore and measures each shown string
 * with that object's own font. It compares the width, or the wrapped height, against room worked
 * out from the rectangles of neighbouring objects. Menu and page positions given in percent go
 * through PercentToPixels, and kGap keeps a small margin before the next object. Each overrun adds
 * one readable line to Problems(). That list only grows across CheckCore calls and nothing here
 * clears it, so each check run needs its own instance.
 */
#pragma once
// Measures every text of the menus, read-outs, help pages and tour with the font that draws it
// and lists each one that runs outside its box: labels into the value column, values past the
// menu's edge, descriptions into the key hints, page lines into their table, rows out of their
// columns, footers into the corner image. Used with the fake metric natively and with the real
// fonts under Wine.
#include <cstdio>
#include <string>
#include <vector>

#include "host/orvo_core.h"
#include "overlay/overlay_units.h"
#include "platform/graphics.h"

namespace orvo::test {

class TextFit {
public:
    // slack > 1 lets a text use that share more than its box (for a metric that overstates).
    explicit TextFit(float slack = 1.0f) : slack_(slack) {}

    [[nodiscard]] const std::vector<std::string>& Problems() const { return problems_; }

    // The main menus are always checked. The tree's live-data and framing menus and the help pages
    // are checked only when those objects exist. The tutorial pages and practice menus are checked
    // every time, and the practice message is limited only by its own rect bottom.
    void CheckCore(OrvoCore& core)
    {
        for (const auto& [name, menu] : core.overlay.menus.Menus()) CheckMenu(*menu);
        if (core.overlay.tree) {
            for (const auto& [name, menu] : core.overlay.tree->LiveData().Menus()) CheckMenu(*menu);
            for (const auto& [name, menu] : core.overlay.tree->Framing().Menus()) CheckMenu(*menu);
        }
        if (core.overlay.pages)
            for (const auto& [name, page] : core.overlay.pages->pages.Pages()) CheckPage(name, *page);
        for (const auto& [name, page] : core.tutorial.pages.Pages()) CheckPage(name, *page);
        for (const auto& [name, menu] : core.tutorial.practice.Menus()) CheckMenu(*menu);
        if (TextObject* message = core.tutorial.message) CheckBlock("practice message", *message, message->rect.bottom);
    }

private:
    // Converted through PercentToPixels at each use, so the margin scales with the screen size.
    static constexpr float kGap = 0.3f;  // percent kept clear before the next thing

    // Width and height of text drawn on one line (or its explicit lines), in pixels.
    static platform::Rect Measure(void* font, const std::string& text, uint32_t format)
    {
        // Starts from a 100000-pixel square so the starting box does not narrow the measured
        // extent; callers use only right minus left.
        platform::Rect r{0, 0, 100000, 100000};
        platform::MeasureFontText(font, text.c_str(), format | platform::text_format::kCalcRect, r);
        return r;
    }

    void Report(const std::string& what, const std::string& text, int32_t used, int32_t room, bool strict = false)
    {
        // Non-strict reports also pass up to room times slack_. For example, with slack 1.1 and
        // 200 px of room, up to 220 px passes. Strict reports ignore the slack.
        if (used <= room || (!strict && static_cast<float>(used) <= static_cast<float>(room) * slack_)) return;
        char line[160];
        std::snprintf(line, sizeof line, " uses %d px, has %d px", used, room);
        problems_.push_back(what + " \"" + text + "\"" + line);
    }

    void CheckLine(const std::string& what, void* font, const std::string& text, int32_t room)
    {
        // Without a font or text there is nothing drawn, so nothing is measured.
        if (!font || text.empty()) return;
        const platform::Rect r = Measure(font, text, platform::text_format::kSingleLine);
        if (r.right - r.left > room) Report(what, text, r.right - r.left, room);
    }

    // Word-wrapped (or multi-line) text: its lines fit the width and it ends above `limit`.
    void CheckBlock(const std::string& what, const TextObject& text, int32_t limit)
    {
        if (!text.font || text.ShownText().empty()) return;
        // Measured inside a copy of the text's own rect so that wrapping uses the real box width;
        // text.rect itself is left untouched.
        platform::Rect r = text.rect;
        const int32_t height = platform::MeasureFontText(text.font, text.ShownText().c_str(),
                                                         (text.format & ~platform::text_format::kBottom) |
                                                             platform::text_format::kCalcRect,
                                                         r);
        // The width the measured lines took is compared with the original box width.
        if (r.right - r.left > text.rect.right - text.rect.left)
            Report(what + " (width)", text.Text(), r.right - r.left, text.rect.right - text.rect.left);
        // Height counts from the rect's top. For example, top 500, height 120 and limit 600 is
        // reported as 120 px used with 100 px of room.
        if (text.rect.top + height > limit) Report(what + " (height)", text.Text(), height, limit - text.rect.top);
    }

    // Labels must end a gap before the column divider, and values must end before the menu's right
    // edge. Descriptions must end above the first key hint or, without hints, a gap above the
    // background bottom.
    void CheckMenu(const Menu& menu)
    {
        const MenuStyle& s = menu.style;
        if (menu.title) CheckLine(menu.name + " title", menu.title->font, menu.name, menu.title->rect.right - menu.title->rect.left);
        const int32_t divider = menu.columnDivider ? menu.columnDivider->rect.left : 0;
        // Kept in percent until the end. For example, left 10, width 40 and padRight 2 gives an
        // edge at 49 percent of the screen.
        const int32_t edge = PercentToPixels(s.left + s.width - s.padRight / 2);
        int32_t descriptionLimit = PercentToPixels(s.backgroundBottom - kGap);
        // With a hint panel, descriptions must end a gap above the first hint row's key.
        if (menu.panel && menu.panel->Rows() > 0 && menu.panel->Key(0))
            descriptionLimit = menu.panel->Key(0)->rect.top - PercentToPixels(kGap);
        // valueTexts and descriptionTexts are read with the same index, so they must be at least
        // as long as the shorter of items and labelTexts.
        for (size_t i = 0; i < menu.items.size() && i < menu.labelTexts.size(); ++i) {
            const MenuItem& item = menu.items[i];
            const std::string where = menu.name + " / " + item.label;
            if (TextObject* label = menu.labelTexts[i]) {
                const int32_t room = divider - PercentToPixels(kGap) - label->rect.left;
                CheckLine(where + " label", label->font, item.label, room);
                // Every alternative label a label can switch to gets the same room as the main
                // one.
                for (const std::string& alt : item.labelChoices) CheckLine(where + " label", label->font, alt, room);
            }
            if (TextObject* value = menu.valueTexts[i]) {
                const int32_t room = edge - value->rect.left;
                // Each candidate string the value column may show is checked, not just the current
                // one.
                for (const std::string& shown : ValueTexts(item)) CheckLine(where + " value", value->font, shown, room);
            }
            if (TextObject* description = menu.descriptionTexts[i]) CheckBlock(where + " description", *description, descriptionLimit);
        }
        // Hint rows may reach the background bottom itself; no gap is taken off.
        if (menu.panel) CheckPanel(menu.name + " hints", *menu.panel, PercentToPixels(s.backgroundBottom));
    }

    // For enabled values this formats the minimum, maximum and midpoint with the item's printf
    // format, and for disabled read-outs three wide sample numbers. Toggles give On and Off,
    // choices give their whole list, and actions give nothing.
    static std::vector<std::string> ValueTexts(const MenuItem& item)
    {
        std::vector<std::string> out;
        // snprintf cuts off any formatted value longer than 31 characters, so a longer value is
        // measured truncated.
        char text[32];
        switch (item.kind) {
        case ItemKind::Value:
            if (item.enabled) {
                for (float v : {item.minimum, item.maximum, (item.minimum + item.maximum) / 2}) {
                    // The item's format must take exactly one double argument.
                    std::snprintf(text, sizeof text, item.format.c_str(), static_cast<double>(v));
                    out.push_back(text);
                }
            } else {
                // Live read-outs: the widest numbers a stage gives.
                for (double v : {-9999.9, 359.9, -179.9}) {
                    std::snprintf(text, sizeof text, item.format.c_str(), v);
                    out.push_back(text);
                }
            }
            break;
        case ItemKind::Toggle: out = {"On", "Off"}; break;
        case ItemKind::Choice: out = item.choices; break;
        case ItemKind::Action: break;
        }
        return out;
    }

    // For each row the key must stop a gap before its value, or before its own right edge when the
    // row has no value. Values and the title must fit their own rects.
    void CheckPanel(const std::string& what, const MenuPanel& panel, int32_t bottom)
    {
        for (size_t row = 0; row < static_cast<size_t>(panel.Rows()); ++row) {
            const TextObject* key = panel.Key(row);
            const TextObject* value = panel.Value(row);
            if (key) {
                // The key may use the gap before the value column, not the value column itself.
                const int32_t room = (value ? value->rect.left : key->rect.right) - key->rect.left - PercentToPixels(kGap);
                CheckLine(what + " key", key->font, key->Text(), room);
                // Strict, so slack never excuses a row whose bottom lies past the box. Here used
                // and room are pixel positions, not sizes.
                if (key->rect.bottom > bottom)
                    Report(what + " row below its box", key->Text(), key->rect.bottom, bottom, true);
            }
            if (value) CheckLine(what + " value", value->font, value->Text(), value->rect.right - value->rect.left);
        }
        if (const TextObject* title = panel.Title())
            CheckLine(what + " title", title->font, title->Text(), title->rect.right - title->rect.left);
    }

    void CheckPage(const std::string& name, const Page& page)
    {
        // With a footer, text must end a gap above it; without one the limit is the page style's
        // bottom, with no gap.
        const int32_t footerTop = page.footer ? page.footer->rect.top - PercentToPixels(kGap) : PercentToPixels(page.style.bottom);
        if (page.title) CheckLine(name + " title", page.title->font, page.title->Text(), page.title->rect.right - page.title->rect.left);
        CheckPageBody(name, page, footerTop);
        // Sub-pages are held to the parent page's footer limit.
        for (const auto& sub : page.subPages) CheckPageBody(name + " (sub-page)", *sub, footerTop);
        // The footer is only measured when a corner image is actually shown, since that image is
        // what it must not run into.
        if (page.footer && page.cornerImage && page.cornerImage->Image()) {
            const platform::Rect r = Measure(page.footer->font, page.footer->Text(), platform::text_format::kSingleLine);
            const int32_t room = page.cornerImage->Image()->rect.left - PercentToPixels(kGap) - page.footer->rect.left;
            if (r.right - r.left > room) Report(name + " footer", page.footer->Text(), r.right - r.left, room);
        }
    }

    void CheckPageBody(const std::string& name, const Page& page, int32_t footerTop)
    {
        int32_t textLimit = footerTop;
        if (page.table) {
            // Body text must end a gap above the table's title, or above its first key when the
            // table has no title; the table itself only has to clear the footer.
            const TextObject* first = page.table->Title() ? page.table->Title() : page.table->Key(0);
            if (first) textLimit = first->rect.top - PercentToPixels(kGap);
            CheckPanel(name + " table", *page.table, footerTop);
        }
        for (const TextObject* line : page.lines) CheckBlock(name + " text", *line, textLimit);
    }

    float slack_;
    std::vector<std::string> problems_;
};

}  // namespace orvo::test
