#pragma once
// Text drawn with one of the overlay fonts into a pixel rectangle, over a one-pixel dark outline
// that keeps it readable whatever the picture behind it. Word-wrapped text is wrapped again only
// when its text, rectangle or format changed, so setting the same text every frame costs a
// comparison.
#include <cstdint>
#include <string>
#include <string_view>

#include "overlay/overlay_object.h"
#include "overlay/overlay_units.h"
#include "overlay/text_palette.h"
#include "platform/graphics.h"

namespace orvo {

class TextObject final : public OverlayObject {
public:
    // Drawn with font through the draw batch.
    TextObject(void* batch, void* font, std::string_view text);

    // Owners place the object (rect, format) and then set the text.
    void SetText(std::string_view text);
    void SetColor(int32_t r, int32_t g, int32_t b, int32_t a);
    void SetColor(const Rgba& c) { SetColor(c.r, c.g, c.b, c.a); }
    // The height of the shown text as a whole percentage of the screen height.
    [[nodiscard]] int32_t MeasureHeight() const;
    // The height of the shown text in pixels, as the font lays it out in rect.
    [[nodiscard]] int32_t ShownPixelHeight() const;
    void Draw() override;

    [[nodiscard]] const std::string& Text() const { return text_; }
    [[nodiscard]] const std::string& ShownText() const { return shownText_; }

    void* batch = nullptr;
    void* font = nullptr;
    platform::Rect rect{0, 0, 250, 50};
    uint32_t color = PackArgb(palette::kText);
    uint32_t outlineColor = PackArgb(palette::kOutline);
    uint32_t format = platform::text_format::kVCenter;

private:
    std::string text_;
    std::string shownText_;
    bool shownValid_ = false;
    platform::Rect shownRect_;
    uint32_t shownFormat_ = 0;
};

// Greedy word wrap of text into lines no wider than width, measured with font; a word wider
// than width keeps a line of its own. Writes into `wrapped`, whose storage is kept: a notice shown
// again costs no allocation.
void WrapWords(void* font, std::string_view text, const platform::Rect& rect, std::string& wrapped);

}  // namespace orvo
