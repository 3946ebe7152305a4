/*
 * Draws outlined text with cached word wrapping. SetText stores the text and, when the format asks
 * for word breaks, wraps it into the shown text with WrapWords. It skips that work while the text,
 * format and, for wrapped text, the rectangle are unchanged. Draw renders the shown text four
 * times offset in the outline colour, then once in the text colour. The measure methods read the
 * same shown text, so owners set rect and format before SetText.
 */
#include "overlay/text_object.h"

#include "overlay/overlay_units.h"

namespace orvo {
namespace {

namespace tf = platform::text_format;

bool SameRect(const platform::Rect& a, const platform::Rect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The outline: the text drawn in the outline colour one pixel off in each of the four
// directions, through the same call as the text so that it batches with it.
constexpr int32_t kOutlineOffsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

void WrapWords(void* font, std::string_view text, const platform::Rect& rect, std::string& wrapped)
{
    const int32_t width = rect.right - rect.left;
    wrapped.clear();
    // The line being filled is the tail of `wrapped`, so a candidate is measured in place.
    size_t lineStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        const size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        // Only trailing whitespace was left, so no word follows.
        if (start == i) break;
        const std::string_view word = text.substr(start, i - start);
        // The first word of a line is appended without measuring, so a word wider than the line
        // stands on a line of its own.
        if (wrapped.size() == lineStart) {
            wrapped.append(word);
            continue;
        }
        const size_t gap = wrapped.size();
        wrapped += ' ';
        wrapped.append(word);
        platform::Rect measured = rect;
        // Only the current line is measured, from lineStart. If the added word made it too wide,
        // the space before the word becomes a newline and the word starts the next line. For
        // example, with width 100, "ab cd" measures 80; adding " efg" measures 120, so that space
        // turns into '\n'.
        platform::MeasureFontText(font, wrapped.c_str() + lineStart, tf::kCalcRect | tf::kSingleLine, measured);
        if (measured.right - measured.left > width) {
            wrapped[gap] = '\n';
            lineStart = gap + 1;
        }
    }
}

TextObject::TextObject(void* batch, void* font, std::string_view text) : batch(batch), font(font), text_(text) {}

void TextObject::SetText(std::string_view text)
{
    const bool wraps = (format & tf::kWordBreak) != 0;
    if (shownValid_ && text == text_ && shownFormat_ == format && (!wraps || SameRect(shownRect_, rect))) return;
    if (text != text_) text_.assign(text);
    if (wraps)
        WrapWords(font, text_, rect, shownText_);
    else
        shownText_.assign(text_);
    shownValid_ = true;
    shownRect_ = rect;
    shownFormat_ = format;
}

void TextObject::SetColor(int32_t r, int32_t g, int32_t b, int32_t a) { color = PackArgb(r, g, b, a); }

int32_t TextObject::MeasureHeight() const
{
    return PixelsToPercent(rect.top + ShownPixelHeight()) - PixelsToPercent(rect.top);
}

int32_t TextObject::ShownPixelHeight() const
{
    if (shownText_.empty()) return 0;
    platform::Rect measured = rect;
    return platform::MeasureFontText(font, shownText_.c_str(), format | tf::kCalcRect, measured);
}

void TextObject::Draw()
{
    if (!visible || !font || text_.empty()) return;
    for (const auto& offset : kOutlineOffsets) {
        const platform::Rect shifted{rect.left + offset[0], rect.top + offset[1], rect.right + offset[0],
                                     rect.bottom + offset[1]};
        platform::DrawFontText(batch, font, shownText_.c_str(), shifted, format, outlineColor);
    }
    platform::DrawFontText(batch, font, shownText_.c_str(), rect, format, color);
}

}  // namespace orvo
