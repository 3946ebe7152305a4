#pragma once
// A two-column table (key, value) drawn under a menu or on a page, with an optional title row,
// an optional solid rectangle over it and an optional backdrop under it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "overlay/image_object.h"
#include "overlay/menu_style.h"
#include "overlay/text_object.h"

namespace orvo {

class OverlayRenderer;

struct PanelGeometry {
    float top = 0.0f;
    float offset = 0.0f;  // from top to the title row; row 0 sits one row height below it
    float left = 0.0f;
    float width = 0.0f;
    float leftInset = 0.0f;
    float rightInset = 0.0f;
    float rowHeight = 0.0f;
};

class MenuPanel {
public:
    MenuPanel(OverlayRenderer& renderer, const PanelGeometry& geometry, float keyColumnWidth, const Rgba& color,
              const Rgba& titleColor, int32_t titleFont, int32_t rowFont);

    // The panel of a menu: the menu's place and width, its item and description colours.
    [[nodiscard]] static PanelGeometry GeometryOf(const MenuStyle& style, float offset);

    void AddRow(std::string_view key, std::string_view value);
    void SetTitle(std::string_view text);
    void SetRectangle(float left, float top, float width, float height, const Rgba& color);
    // A solid rectangle drawn under the rows, for a panel that stands over the game's picture.
    void SetBackdrop(float left, float top, float width, float height, const Rgba& color);
    void Draw();

    [[nodiscard]] float Rows() const { return rows_; }
    // Where the last row ends (percent from the top of the screen); the title row counts.
    [[nodiscard]] float Bottom() const { return geometry_.top + geometry_.offset + (rows_ + 1.0f) * geometry_.rowHeight; }
    [[nodiscard]] TextObject* Key(size_t row) const { return row < keys_.size() ? keys_[row] : nullptr; }
    [[nodiscard]] TextObject* Value(size_t row) const { return row < values_.size() ? values_[row] : nullptr; }
    [[nodiscard]] TextObject* Title() const { return title_; }
    [[nodiscard]] ImageObject* Rectangle() const { return rectangle_; }
    [[nodiscard]] ImageObject* Backdrop() const { return backdrop_; }

    bool visible = true;

private:
    OverlayRenderer& renderer_;
    PanelGeometry geometry_;
    float keyColumnWidth_;
    Rgba color_;
    Rgba titleColor_;
    int32_t titleFont_;
    int32_t rowFont_;
    float rows_ = 0.0f;
    std::vector<TextObject*> keys_;
    std::vector<TextObject*> values_;
    TextObject* title_ = nullptr;
    ImageObject* rectangle_ = nullptr;
    ImageObject* backdrop_ = nullptr;
};

}  // namespace orvo
