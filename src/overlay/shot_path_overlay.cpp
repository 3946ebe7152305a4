#include "overlay/shot_path_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "overlay/image_object.h"
#include "overlay/overlay_renderer.h"
#include "overlay/overlay_units.h"
#include "overlay/text_backing.h"
#include "overlay/text_object.h"
#include "overlay/text_palette.h"
#include "platform/graphics.h"

namespace orvo {
namespace {

namespace tf = platform::text_format;

// Percent of the screen height: a line thin enough to see the picture past, diamonds that stand
// out from it at a glance.
constexpr float kLinePercent = 0.3f;
constexpr float kEdgePercent = 0.14f;
constexpr float kKeyPercent = 0.9f;
constexpr float kCurrentKeyPercent = 1.4f;
// How far off the screen a key's number may still reach onto it.
constexpr float kNumberReachPercent = 6.0f;
// The badges' bold font on a dark backing like theirs: a lone digit on the bare picture needs
// both. A font of its own would cost the frame a draw call more.
constexpr int32_t kNumberFont = 2;
constexpr uint32_t kNumberFormat = tf::kSingleLine | tf::kNoClip;

// The light line and the white diamonds read over sky and grass alike on their dark edge.
constexpr uint32_t kLineColour = PackArgb(palette::kAccentText);
constexpr uint32_t kKeyColour = PackArgb(palette::kText);
constexpr uint32_t kCurrentKeyColour = PackArgb(palette::kHighlight);
constexpr uint32_t kEdgeColour = PackArgb(palette::kOutline);

float Pixels(float percent, float least) { return std::max(least, static_cast<float>(PercentToPixels(percent))); }

platform::Rect Moved(const platform::Rect& r, int32_t dx, int32_t dy)
{
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The part of segment inside box (Liang-Barsky); false when none of it is. A piece far off the
// screen would only cost the rasteriser precision.
bool ClipToBox(ScreenSegment& segment, float left, float top, float right, float bottom)
{
    const float dx = segment.to.x - segment.from.x, dy = segment.to.y - segment.from.y;
    float enter = 0.0f, leave = 1.0f;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {segment.from.x - left, right - segment.from.x, segment.from.y - top, bottom - segment.from.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f) return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0.0f)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave) return false;
    const ScreenPoint from = segment.from;
    segment.from = {from.x + enter * dx, from.y + enter * dy};
    segment.to = {from.x + leave * dx, from.y + leave * dy};
    return true;
}

}  // namespace

void ShotPathOverlay::Create(OverlayRenderer& renderer)
{
    renderer_ = &renderer;
    batch_ = renderer.Batch();
    numbers_.clear();
    lineWidth = Pixels(kLinePercent, 2.0f);
    edgeWidth = Pixels(kEdgePercent, 1.0f);
    keyRadius = Pixels(kKeyPercent, 4.0f);
    currentKeyRadius = Pixels(kCurrentKeyPercent, 6.0f);
}

void ShotPathOverlay::Draw()
{
    if (!visible || !renderer_) return;
    // Everything the line may reach on the screen, its edge included.
    const float margin = lineWidth + 2.0f * edgeWidth;
    shown_.clear();
    for (size_t i = 1; i < drawing.line.size(); ++i) {
        std::optional<ScreenSegment> piece = ProjectSegment(lens, drawing.line[i - 1], drawing.line[i]);
        if (piece && ClipToBox(*piece, -margin, -margin, lens.width + margin, lens.height + margin))
            shown_.push_back(*piece);
    }
    // The edges all go first, so that the line's pieces join over them.
    DrawLine(lineWidth + 2.0f * edgeWidth, kEdgeColour);
    DrawLine(lineWidth, kLineColour);

    // A key far off the screen shows nothing of itself, and its place would only grow large.
    const float reach = currentKeyRadius + 2.0f * edgeWidth + static_cast<float>(PercentToPixels(kNumberReachPercent));
    keysShown_.clear();
    for (const Vec3& key : drawing.keys) {
        std::optional<ScreenPoint> at = ProjectPoint(lens, key);
        if (at && (at->x < -reach || at->y < -reach || at->x > lens.width + reach || at->y > lens.height + reach))
            at.reset();
        keysShown_.push_back(at);
    }
    for (size_t k = 0; k < keysShown_.size(); ++k)
        if (k != drawing.currentKey) DrawKey(k, kKeyColour, keyRadius);
    // Over its neighbours, where they crowd.
    if (drawing.currentKey < keysShown_.size()) DrawKey(drawing.currentKey, kCurrentKeyColour, currentKeyRadius);

    // The backings after the diamonds, then every digit: the digits share one run of glyphs
    // after every quad.
    for (size_t k = 0; k < keysShown_.size(); ++k)
        if (keysShown_[k] && !PlaceNumber(k)) break;
    for (size_t k = 0; k < keysShown_.size() && k < numbers_.size(); ++k)
        if (keysShown_[k]) numbers_[k].text->Draw();
}

// Each piece a quad along it, its ends carried on by half the width so that neighbours meet
// without a notch at a bend.
void ShotPathOverlay::DrawLine(float width, uint32_t argb) const
{
    const float half = 0.5f * width;
    for (const ScreenSegment& piece : shown_) {
        float dx = piece.to.x - piece.from.x, dy = piece.to.y - piece.from.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0.0f) continue;  // seen end on: its neighbours show it
        dx *= half / length;
        dy *= half / length;
        const float ax = piece.from.x - dx, ay = piece.from.y - dy, bx = piece.to.x + dx, by = piece.to.y + dy;
        // (dx, dy) turned a right angle is the half width across the piece.
        const platform::QuadVertex vertices[4] = {
            {ax - dy, ay + dx, 0.0f, 1.0f, 0.0f, 0.0f},
            {bx - dy, by + dx, 0.0f, 1.0f, 0.0f, 0.0f},
            {ax + dy, ay - dx, 0.0f, 1.0f, 0.0f, 0.0f},
            {bx + dy, by - dx, 0.0f, 1.0f, 0.0f, 0.0f},
        };
        platform::DrawQuad(batch_, vertices, nullptr, argb);
    }
}

// A diamond on its dark edge, which is as wide across each side as the line's.
void ShotPathOverlay::DrawKey(size_t key, uint32_t argb, float radius)
{
    if (!keysShown_[key]) return;
    const ScreenPoint at = *keysShown_[key];
    const float edged = radius + edgeWidth * std::sqrt(2.0f);
    for (const auto& [r, colour] : {std::pair{edged, kEdgeColour}, std::pair{radius, argb}}) {
        // Strip order: top, right, left, bottom.
        const platform::QuadVertex vertices[4] = {
            {at.x, at.y - r, 0.0f, 1.0f, 0.0f, 0.0f},
            {at.x + r, at.y, 0.0f, 1.0f, 0.0f, 0.0f},
            {at.x - r, at.y, 0.0f, 1.0f, 0.0f, 0.0f},
            {at.x, at.y + r, 0.0f, 1.0f, 0.0f, 0.0f},
        };
        platform::DrawQuad(batch_, vertices, nullptr, colour);
    }
}

ShotPathOverlay::KeyNumber* ShotPathOverlay::Number(size_t key)
{
    while (numbers_.size() <= key) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%zu", numbers_.size() + 1);
        TextObject* text = renderer_->CreateText(digits, kNumberFont);
        if (!text) return nullptr;
        text->format = kNumberFormat;
        text->rect = {0, 0, PercentToPixels(10.0f), PercentToPixels(5.0f)};
        text->SetText(digits);
        const platform::Rect box = BackingRect(DrawnTextBox(*text));
        numbers_.push_back({text, CreateBacking(*renderer_, box), box});
    }
    return &numbers_[key];
}

// Off the diamond's upper right side, clear of the line as it leaves the key sideways.
ShotPathOverlay::KeyNumber* ShotPathOverlay::PlaceNumber(size_t key)
{
    KeyNumber* number = Number(key);
    if (!number) return nullptr;
    const float reach = 0.5f * (key == drawing.currentKey ? currentKeyRadius : keyRadius) + edgeWidth + 1.0f;
    const ScreenPoint at = *keysShown_[key];
    const auto dx = static_cast<int32_t>(std::lround(at.x + reach)) - number->box.left;
    const auto dy = static_cast<int32_t>(std::lround(at.y - reach)) - number->box.bottom;
    number->text->rect = Moved(number->text->rect, dx, dy);
    number->box = Moved(number->box, dx, dy);
    number->backing->SetRect(number->box);
    number->backing->Draw();
    return number;
}

}  // namespace orvo
