/*
 * Builds a badge from one hidden solid square and one backing per state, all at the same place,
 * plus one shared caption. Draw reads the integer through the index pointer on each call, shows
 * only that state's square and backing, and retitles and recolours the caption.
 */
#include "overlay/state_indicator.h"

#include "overlay/overlay_renderer.h"
#include "overlay/text_backing.h"
#include "platform/graphics.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

constexpr int32_t kCaptionFont = 2;
constexpr float kCaptionGap = 0.8f;

}  // namespace

std::vector<IndicatorState> CameraStateIndicatorStates()
{
    return {
        {ORVO_TEXT("Automatic on"), Rgba{96, 210, 120, 255}},
        {ORVO_TEXT("Automatic off"), Rgba{255, 196, 64, 255}},
        // Lighter than a pure red, which is too dark on the backing to read.
        {ORVO_TEXT("Rec."), Rgba{255, 96, 84, 255}},
    };
}

StateIndicator::StateIndicator(OverlayRenderer& renderer, const std::vector<IndicatorState>& states,
                               const int32_t* index, float left, float top, float width, float height)
    : index(index), rect(PercentRect(left, top, width, height))
{
    // rects, names and colors are filled in step, so one state index addresses all three.
    for (const IndicatorState& state : states) {
        ImageObject* square = renderer.CreateSolidRect(state.color.r, state.color.g, state.color.b, state.color.a);
        square->SetRect(PercentRect(left, top, height, height));
        square->visible = false;
        rects.push_back(square);
        names.push_back(state.name);
        colors.push_back(state.color);
    }
    // The caption may come back null; every later use checks it.
    caption = renderer.CreateText({}, kCaptionFont);
    if (caption) {
        caption->rect = PercentRect(left + height + kCaptionGap, top, width - height - kCaptionGap, height);
        caption->format = platform::text_format::kVCenter;
        caption->SetText({});
    }
    const platform::Rect square = PercentRect(left, top, height, height);
    // Each backing covers the square and that state's name as measured in the caption's rectangle,
    // so a longer name gets a wider box; without a caption it covers the square alone.
    for (const std::string& name : names)
        backings.push_back(CreateBacking(renderer, caption ? Union(square, DrawnTextBox(*caption, name)) : square));
}

void StateIndicator::Draw()
{
    if (!visible) return;
    // All squares are hidden first, so after a state change only the new one stays visible.
    for (ImageObject* square : rects) square->visible = false;
    // A null index pointer is read as -1 and draws no square.
    const int32_t state = index ? *index : -1;
    if (state >= 0 && static_cast<size_t>(state) < rects.size()) {
        rects[state]->visible = true;
        backings[state]->Draw();
        rects[state]->Draw();
        if (caption) {
            caption->SetText(names[state]);
            const Rgba& c = colors[state];
            caption->SetColor(c.r, c.g, c.b, c.a);
        }
    }
    if (caption) caption->Draw();
}

}  // namespace orvo
