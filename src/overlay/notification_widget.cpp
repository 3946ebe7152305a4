/*
 * Keeps one timed message box. Create builds its background, an optional logo and the text from a
 * MenuStyle. Show sets the message and start time, Expire hides the box when its time is up, and
 * Draw paints it. The timing lives in plain fields, so Show and Expire work whether or not Create
 * has run.
 */
#include "overlay/notification_widget.h"

#include "overlay/overlay_renderer.h"
#include "overlay/overlay_units.h"

namespace orvo {
namespace {

constexpr int32_t kTextFont = 1;

}  // namespace

void NotificationWidget::Create(OverlayRenderer& renderer, const MenuStyle& style, float seconds,
                                const std::string& logoTexture)
{
    style_ = style;
    logo_ = nullptr;  // an earlier renderer's logo is gone with it
    // A message already showing keeps its duration, and only a hidden box takes the new default.
    if (!visible) duration = seconds;
    const MenuStyle& s = style_;
    if (!logoTexture.empty()) {
        logo_ = renderer.CreateImage(logoTexture);
        logo_->SetRect(PercentRect(s.left + s.padLeft, s.top + s.logoY, s.logoSize, s.logoSize));
    }
    const Rgba& back = s.colorBackground;
    background_ = renderer.CreateSolidRect(back.r, back.g, back.b, back.a);
    background_->SetRect(PercentRect(s.left, s.top, s.width, s.backgroundBottom - s.top));
    // The text is built from message_, so a message passed to Show before Create appears at once.
    text_ = renderer.CreateText(message_, kTextFont);
    if (text_) {
        // The text starts after the padding and label offset, and is inset by titleY from the top
        // and bottom of the background.
        text_->rect = PercentRect(s.left + s.padLeft + s.labelX, s.top + s.titleY, s.width - s.padLeft - s.padRight - s.labelX,
                                  s.backgroundBottom - s.top - 2.0f * s.titleY);
        text_->format = platform::text_format::kWordBreak | platform::text_format::kVCenter;
        text_->SetText(message_);
    }
}

void NotificationWidget::Show(std::string_view message, float seconds, float now)
{
    // The message is copied only when it differs from the current one.
    if (message != message_) message_.assign(message);
    if (text_) text_->SetText(message_);
    duration = seconds;
    startTime = now;
    visible = true;
}

void NotificationWidget::Hide() { visible = false; }

void NotificationWidget::Expire(float now)
{
    // Hides the box once the elapsed time reaches the duration: started at 10 with 3 s, it hides
    // at now = 13.
    if (visible && now - startTime >= duration) visible = false;
}

void NotificationWidget::Draw()
{
    // The background is drawn first so that the logo and text land on top of it.
    if (!visible) return;
    if (background_) background_->Draw();
    if (logo_) logo_->Draw();
    if (text_) text_->Draw();
}

}  // namespace orvo
