/*
 * Lays out and draws a two-column key and value table through the overlay renderer. The geometry
 * is fixed at construction, and each AddRow places its pair one row height below the last, with
 * the title row counting as row zero, so rows are only ever appended. The title, rectangle and
 * backdrop are created on their first call and only updated after that. Draw paints the backdrop
 * first and the rectangle last.
 */
#include "overlay/menu_panel.h"

#include "overlay/overlay_renderer.h"

namespace orvo {
namespace {

constexpr float kValueGap = 1.5f;

TextObject* PlaceText(OverlayRenderer& renderer, int32_t font, std::string_view text, const platform::Rect& rect,
                      const Rgba& color)
{
    TextObject* object = renderer.CreateText(text, font);
    if (!object) return nullptr;
    object->rect = rect;
    object->format = platform::text_format::kTopLeft;
    object->SetColor(color.r, color.g, color.b, color.a);
    object->SetText(text);
    return object;
}

}  // namespace

MenuPanel::MenuPanel(OverlayRenderer& renderer, const PanelGeometry& geometry, float keyColumnWidth, const Rgba& color,
                     const Rgba& titleColor, int32_t titleFont, int32_t rowFont)
    : renderer_(renderer),
      geometry_(geometry),
      keyColumnWidth_(keyColumnWidth),
      color_(color),
      titleColor_(titleColor),
      titleFont_(titleFont),
      rowFont_(rowFont)
{
}

PanelGeometry MenuPanel::GeometryOf(const MenuStyle& style, float offset)
{
    PanelGeometry g;
    g.top = style.top;
    g.offset = offset;
    g.left = style.left;
    g.width = style.width;
    g.leftInset = style.labelX + style.padLeft;
    g.rightInset = style.padRight;
    g.rowHeight = style.panelLineHeight;
    return g;
}

void MenuPanel::AddRow(std::string_view key, std::string_view value)
{
    const PanelGeometry& g = geometry_;
    // Row n sits n+1 row heights below the title row: with top 20, offset 10 and rowHeight 2.65,
    // the first row (rows_ 0) lands at 32.65 and the second at 35.3.
    const float y = g.top + g.offset + (rows_ + 1.0f) * g.rowHeight;
    const float keyX = g.left + g.leftInset;
    const float valueX = keyX + keyColumnWidth_ + kValueGap;
    // The value column takes what the width leaves: width 49.5, leftInset 2.85, key column 20, gap
    // 1.5 and rightInset 1.5 leave 23.65.
    const float valueWidth = g.width - g.leftInset - keyColumnWidth_ - kValueGap - g.rightInset;
    // Both vectors get an entry for every row, null included when creation fails, so they stay the
    // same length and Draw can walk them with one index.
    keys_.push_back(PlaceText(renderer_, rowFont_, key, PercentRect(keyX, y, keyColumnWidth_, g.rowHeight), color_));
    values_.push_back(PlaceText(renderer_, rowFont_, value, PercentRect(valueX, y, valueWidth, g.rowHeight), color_));
    rows_ += 1.0f;
}

void MenuPanel::SetTitle(std::string_view text)
{
    if (title_) {
        title_->SetText(text);
        return;
    }
    const PanelGeometry& g = geometry_;
    title_ = PlaceText(renderer_, titleFont_, text,
                       PercentRect(g.left + g.leftInset, g.top + g.offset, g.width - g.leftInset - g.rightInset, g.rowHeight),
                       titleColor_);
}

void MenuPanel::SetRectangle(float left, float top, float width, float height, const Rgba& color)
{
    // The colour is fixed at creation, so later calls move the rectangle but keep its first
    // colour.
    if (!rectangle_) rectangle_ = renderer_.CreateSolidRect(color.r, color.g, color.b, color.a);
    rectangle_->SetRect(PercentRect(left, top, width, height));
}

void MenuPanel::SetBackdrop(float left, float top, float width, float height, const Rgba& color)
{
    if (!backdrop_) backdrop_ = renderer_.CreateSolidRect(color.r, color.g, color.b, color.a);
    if (backdrop_) backdrop_->SetRect(PercentRect(left, top, width, height));
}

void MenuPanel::Draw()
{
    if (!visible) return;
    // The backdrop is drawn first so rows and title paint over it, and the rectangle last so it
    // covers them.
    if (backdrop_) backdrop_->Draw();
    for (size_t row = 0; row < keys_.size(); ++row) {
        if (keys_[row]) keys_[row]->Draw();
        if (values_[row]) values_[row]->Draw();
    }
    if (title_) title_->Draw();
    if (rectangle_) rectangle_->Draw();
}

}  // namespace orvo
