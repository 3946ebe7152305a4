#pragma once
// A read-only panel over the game picture: a title, word-wrapped text lines, an optional
// key table and corner image, and sub-pages drawn only while their condition holds.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "overlay/image_object.h"
#include "overlay/image_widget.h"
#include "overlay/menu_panel.h"
#include "overlay/page_style.h"
#include "overlay/text_object.h"

namespace orvo {

class OverlayRenderer;

// Font id that stands for the page's own text font.
inline constexpr int32_t kPageTextFont = 10;

class Page {
public:
    Page(OverlayRenderer& renderer, const PageStyle& style, std::string title);

    // Places background, title and footer (done once, by PageSet::CreatePage).
    void Layout();
    // A word-wrapped line at y below the top, height tall; null when the font is missing.
    TextObject* AddText(std::string_view text, bool highlighted, int32_t fontId, float y, float height);
    // The next text below everything added so far, as tall as its wrapped text; returns it.
    TextObject* AppendText(std::string_view text, bool highlighted = false, int32_t fontId = kPageTextFont,
                           float gapAbove = 0.0f);
    void SetFooter(std::string_view text);
    // The key table, made on first use right below the text added so far.
    MenuPanel& GetOrCreateTable();
    // Ends the page, and its background, below the lowest text or table row of the page and
    // its sub-pages, with the footer's row under them; never lower than the style's bottom.
    // Once everything is added, before the corner image.
    void FitToContent();
    void PlaceCornerImage(const std::string& overlayTexture);
    // A sub-page that draws with this page while condition holds.
    Page& AddSubPage(std::function<bool()> condition);

    void Draw();

    // Where the next appended text goes (below the top).
    [[nodiscard]] float Cursor() const { return cursor_; }
    void SetCursor(float y) { cursor_ = y; }
    [[nodiscard]] float Bottom() const { return style.bottom; }

    ImageObject* background = nullptr;
    TextObject* title = nullptr;
    std::vector<TextObject*> lines;
    TextObject* footer = nullptr;
    PageStyle style;
    std::string titleString;
    bool visible = true;
    std::unique_ptr<MenuPanel> table;
    std::unique_ptr<ImageWidget> cornerImage;
    OverlayObject* extra = nullptr;
    std::vector<std::unique_ptr<Page>> subPages;
    std::function<bool()> condition;

private:
    void DrawOwn();
    // How far below the top this page's own texts and table reach (percent).
    [[nodiscard]] float ContentDepth() const;

    OverlayRenderer& renderer_;
    float cursor_;
};

}  // namespace orvo
