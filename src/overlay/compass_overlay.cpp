/*
 * Draws the car compass: an arrow sprite rotated by the reading's angle, a distance label inside
 * the arrow's square, and caption texts above and below it, with backing boxes under the label and
 * the lower caption. Create lays everything out once from the screen rectangle. SetReading stores
 * the angle and distance, and Draw renders them only while both visibility flags are set.
 */
#include "overlay/compass_overlay.h"

#include <cstdio>

#include "overlay/overlay_renderer.h"
#include "overlay/overlay_units.h"
#include "overlay/text_backing.h"
#include "overlay/text_object.h"
#include "overlay/text_palette.h"
#include "platform/graphics.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

namespace tf = platform::text_format;

constexpr int32_t kLabelFont = 7;
constexpr int32_t kSecondFont = 3;
constexpr int32_t kCaptionFont = 1;
constexpr uint32_t kLabelFormat = tf::kCenter | tf::kVCenter | tf::kWordBreak;
constexpr uint32_t kCaptionFormat = tf::kCenter | tf::kVCenter;
// Height of the caption rows above and below the arrow, percent of the screen height.
constexpr float kCaptionRowPercent = 3.0f;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

}  // namespace

void CompassOverlay::Create(OverlayRenderer& renderer, const std::string& texturePath, bool mirrored,
                            const platform::Rect& screenRect, float posX, float posY, float size)
{
    screen = screenRect;
    geometry = PlaceCompass(screenRect, mirrored, posX, posY, size, textureWidth);
    texture = renderer.LoadTexture(renderer.Device(), texturePath);
    batch = renderer.Batch();

    const platform::Rect& square = geometry.square;
    // Both caption rows use this height: the second text ends at the square's top and the caption
    // starts at its bottom.
    const int32_t row = PercentToPixels(kCaptionRowPercent);
    // Each text is optional: a failed CreateText leaves it null, and Draw skips it.
    label = renderer.CreateText("", kLabelFont);
    if (label) {
        label->rect = square;
        label->format = kLabelFormat;
        label->SetText("");
        // The label's backing starts with an empty rect and is sized in Draw once the label shows
        // a number.
        labelBacking = CreateBacking(renderer, {});
    }
    second = renderer.CreateText("", kSecondFont);
    if (second) {
        second->rect = {square.left, square.top - row, square.right, square.top};
        second->format = kCaptionFormat;
        second->SetText("");
    }
    caption = renderer.CreateText("", kCaptionFont);
    if (caption) {
        caption->rect = {square.left, square.bottom, square.right, square.bottom + row};
        caption->format = kCaptionFormat;
        caption->SetColor(palette::kText.r, palette::kText.g, palette::kText.b, palette::kText.a);
        caption->SetText(ORVO_TEXT("Distance to car"));
        // The caption's text never changes, so its backing is sized here once.
        captionBacking = CreateBacking(renderer, DrawnTextBox(*caption));
    }
}

void CompassOverlay::Draw()
{
    if (!visible || !enabledForCamera) return;
    const Transform4 t = CompassTransform(geometry, angle);
    platform::Matrix4 transform;
    for (size_t i = 0; i < t.size(); ++i) transform.m[i] = t[i];
    if (label) {
        char text[32];
        // The distance is rounded to whole metres, e.g. 12.6 becomes "13 m".
        std::snprintf(text, sizeof text, "%.0f m", distance);
        // The backing follows the number's width, so that it hides no more of the arrow.
        if (label->Text() != text) {
            label->SetText(text);
            if (labelBacking) labelBacking->SetRect(BackingRect(DrawnTextBox(*label)));
        }
    }
    // The backings go under the arrow: drawn over it they would split the batch's run of
    // quads from its run of sprites, one draw call more.
    if (labelBacking) labelBacking->Draw();
    if (captionBacking) captionBacking->Draw();
    // The texts are drawn after the sprite, so they sit on top of the arrow.
    platform::DrawSprite(batch, texture, transform, nullptr, kOpaqueWhite);
    if (label) label->Draw();
    if (second) second->Draw();
    if (caption) caption->Draw();
}

void CompassOverlay::SetReading(const CompassReading& reading)
{
    angle = reading.angle;
    distance = reading.distance;
}

void CompassOverlay::SetVisible(bool shown)
{
    visible = shown;
    // Both flags follow the argument, so SetVisible also re-enables the compass for the camera.
    enabledForCamera = shown;
}

// Flips visible and, through SetVisible, sets enabledForCamera to the same value.
void CompassOverlay::Toggle() { SetVisible(!visible); }

}  // namespace orvo
