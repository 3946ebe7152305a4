/*
 * Builds a page in steps. Layout places the background, title and footer, and AppendText stacks
 * wrapped lines by moving a cursor kept in percent below the top. GetOrCreateTable puts a key
 * table under them, and FitToContent pulls the bottom up to the content. PlaceCornerImage then
 * anchors to that bottom. Sub-pages copy the style, start at the parent's cursor and draw only
 * while their condition holds.
 */
#include "overlay/page.h"

#include <algorithm>

#include "overlay/overlay_renderer.h"
#include "overlay/overlay_units.h"
#include "overlay/text_palette.h"
#include "platform/graphics.h"

namespace orvo {
namespace {

namespace tf = platform::text_format;

constexpr int32_t kTableTitleFont = 1;
constexpr int32_t kTableRowFont = 2;
constexpr Rgba kTableColor = palette::kText;
constexpr Rgba kTableTitleColor = palette::kAccentText;
constexpr float kCornerImageSize = 5.0f;
constexpr float kCornerImageInset = 6.5f;
constexpr float kCornerUMin = 0.0f, kCornerUMax = 0.25f;
constexpr float kCornerVMin = 0.341796875f, kCornerVMax = 0.591796875f;
// Between the lowest text and the footer's row, which is as tall as the corner image's inset.
constexpr float kGapAboveFooter = 1.0f;

TextObject* PlaceText(OverlayRenderer& renderer, std::string_view text, int32_t font, const platform::Rect& rect,
                      uint32_t format, const Rgba& color)
{
    TextObject* object = renderer.CreateText(text, font);
    if (!object) return nullptr;
    object->rect = rect;
    object->format = format;
    object->SetColor(color.r, color.g, color.b, color.a);
    object->SetText(text);
    return object;
}

platform::Rect FooterRect(const PageStyle& s)
{
    // The footer row is lineHeight tall, lifted padLeft above the bottom and inset like the text.
    return PercentRect(s.left + s.padLeft, s.bottom - s.lineHeight - s.padLeft, s.width - s.padLeft - s.padRight,
                       s.lineHeight);
}

// The wrapped text's height in percent of the screen height, not rounded.
float MeasuredPercent(const TextObject& text)
{
    const int32_t screen = OverlayScreenHeight();
    if (screen <= 0) return 0.0f;
    // With no screen height set the depth is 0. Example: 54 pixels at H = 1080 gives 5.0 percent.
    return static_cast<float>(text.ShownPixelHeight()) * 100.0f / static_cast<float>(screen);
}

}  // namespace

Page::Page(OverlayRenderer& renderer, const PageStyle& style, std::string title)
    : style(style), titleString(std::move(title)), renderer_(renderer), cursor_(style.firstTextY)
{
}

void Page::Layout()
{
    const PageStyle& s = style;
    const float x = s.left + s.padLeft;
    const float innerWidth = s.width - s.padLeft - s.padRight;
    background = renderer_.CreateSolidRect(s.colorBackground.r, s.colorBackground.g, s.colorBackground.b,
                                           s.colorBackground.a);
    background->SetRect(PercentRect(s.left, s.top, s.width, s.bottom - s.top));
    title = PlaceText(renderer_, titleString, s.titleFont, PercentRect(x, s.top + s.titleY, innerWidth, s.lineHeight),
                      tf::kVCenter, s.colorTitle);
    footer = PlaceText(renderer_, {}, s.footerFont, FooterRect(s), tf::kBottom, s.colorFooter);
}

TextObject* Page::AddText(std::string_view text, bool highlighted, int32_t fontId, float y, float height)
{
    const PageStyle& s = style;
    // kPageTextFont means the style's text font; any other id is used as given.
    const int32_t font = fontId == kPageTextFont ? s.textFont : fontId;
    TextObject* line = PlaceText(renderer_, text, font,
                                 PercentRect(s.left + s.padLeft, s.top + y, s.width - s.padLeft - s.padRight, height),
                                 tf::kWordBreak, highlighted ? s.colorTitle : s.colorText);
    if (line) lines.push_back(line);
    return line;
}

TextObject* Page::AppendText(std::string_view text, bool highlighted, int32_t fontId, float gapAbove)
{
    const float y = cursor_ + gapAbove;
    // The box first runs down to the page bottom, so the text has all the remaining height to wrap
    // in.
    TextObject* line = AddText(text, highlighted, fontId, y, style.bottom - style.top - y);
    if (!line) return nullptr;
    // Shrink the box to the wrapped text so that the next line sits right below it.
    const float height = MeasuredPercent(*line);
    // The box now ends one pixel below the truncated measured height, and the text is set again
    // for the smaller box.
    line->rect.bottom = line->rect.top + PercentToPixels(height) + 1;
    line->SetText(text);
    // The cursor advances by the unrounded percent. At cursor 10 with gapAbove 1 and a measured
    // 3.5, the next line starts at 14.5.
    cursor_ = y + height;
    return line;
}

void Page::SetFooter(std::string_view text)
{
    if (footer) footer->SetText(text);
}

MenuPanel& Page::GetOrCreateTable()
{
    if (!table) {
        const PageStyle& s = style;
        PanelGeometry g;
        g.top = s.top;
        // The table's position is fixed at the cursor when it is first asked for, so text appended
        // afterwards does not push it down.
        g.offset = cursor_ + s.tableRowGap;
        g.left = s.left;
        g.width = s.width;
        g.leftInset = s.padLeft;
        g.rightInset = s.padRight;
        g.rowHeight = s.textLineHeight;
        table = std::make_unique<MenuPanel>(renderer_, g, s.keyColumnWidth, kTableColor, kTableTitleColor,
                                            kTableTitleFont, kTableRowFont);
    }
    return *table;
}

float Page::ContentDepth() const
{
    // style.top is subtracted from the table's bottom so that it can be compared with the cursor,
    // which counts from the page top.
    return table ? std::max(cursor_, table->Bottom() - style.top) : cursor_;
}

void Page::FitToContent()
{
    float depth = ContentDepth();
    for (const auto& sub : subPages) depth = std::max(depth, sub->ContentDepth());
    PageStyle& s = style;
    // The bottom only ever moves up. With top 10 and depth 30 it becomes 10 + 30 + 1 + 6.5 = 47.5,
    // unless the style's bottom is already smaller.
    s.bottom = std::min(s.bottom, s.top + depth + kGapAboveFooter + kCornerImageInset);
    if (background) background->SetRect(PercentRect(s.left, s.top, s.width, s.bottom - s.top));
    if (footer) footer->rect = FooterRect(s);
    for (const auto& sub : subPages) sub->style.bottom = s.bottom;
}

void Page::PlaceCornerImage(const std::string& overlayTexture)
{
    const PageStyle& s = style;
    // Reads the bottom, so it must follow FitToContent. The 5-percent square sits inside a
    // 6.5-percent inset from the bottom-right corner.
    cornerImage = std::make_unique<ImageWidget>(renderer_, overlayTexture, s.bottom - kCornerImageInset,
                                                s.left + s.width - kCornerImageInset, kCornerImageSize,
                                                kCornerImageSize);
    cornerImage->SetTexCoords(kCornerUMin, kCornerVMin, kCornerUMax, kCornerVMax);
}

Page& Page::AddSubPage(std::function<bool()> condition)
{
    auto sub = std::make_unique<Page>(renderer_, style, std::string{});
    sub->condition = std::move(condition);
    // Layout is not run for the sub-page, and its text continues from where the parent's text ends
    // at this moment.
    sub->cursor_ = cursor_;
    Page& made = *sub;
    subPages.push_back(std::move(sub));
    return made;
}

void Page::DrawOwn()
{
    if (background) background->Draw();
    if (title) title->Draw();
    for (TextObject* line : lines) line->Draw();
    if (table) table->Draw();
    if (cornerImage) cornerImage->Draw();
    if (extra) extra->Draw();
    if (footer) footer->Draw();
}

void Page::Draw()
{
    if (!visible) return;
    DrawOwn();
    // A sub-page's own visible flag is not consulted. It draws only while the parent is visible
    // and it has a condition that returns true.
    for (const auto& sub : subPages)
        if (sub->condition && sub->condition()) sub->DrawOwn();
}

}  // namespace orvo
