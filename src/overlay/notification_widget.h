#pragma once
// A timed text box: shown with a message for a number of seconds, then hidden by the frame.
// Its timing works before the overlay has drawing objects, so hints given early still expire.
#include <string>
#include <string_view>

#include "overlay/image_object.h"
#include "overlay/menu_style.h"
#include "overlay/text_object.h"

namespace orvo {

class OverlayRenderer;

class NotificationWidget {
public:
    // Places the box from style; a non-empty logoTexture adds the logo beside the text.
    void Create(OverlayRenderer& renderer, const MenuStyle& style, float seconds, const std::string& logoTexture = {});

    void Show(std::string_view message, float seconds, float now);
    void Hide();
    // Hides the box once its time has run out (now in interface seconds).
    void Expire(float now);
    void Draw();

    [[nodiscard]] const std::string& Message() const { return message_; }
    [[nodiscard]] TextObject* Text() const { return text_; }
    [[nodiscard]] ImageObject* Background() const { return background_; }
    [[nodiscard]] ImageObject* Logo() const { return logo_; }
    [[nodiscard]] const MenuStyle& Style() const { return style_; }

    float duration = 0.0f;   // seconds
    float startTime = 0.0f;  // interface seconds
    bool visible = false;

private:
    ImageObject* logo_ = nullptr;
    ImageObject* background_ = nullptr;
    TextObject* text_ = nullptr;
    MenuStyle style_;
    std::string message_;
};

}  // namespace orvo
