#pragma once
// A dark box behind a text that stands on the bare game picture, where no panel darkens what
// lies behind it.
#include <string_view>

#include "overlay/image_object.h"
#include "overlay/text_object.h"
#include "platform/window.h"

namespace orvo {

class OverlayRenderer;

// Where the glyphs of sample (the text's own when empty) land inside the text's rectangle,
// as its format aligns them.
[[nodiscard]] platform::Rect DrawnTextBox(const TextObject& text, std::string_view sample = {});

// box grown by the backing's margin.
[[nodiscard]] platform::Rect BackingRect(const platform::Rect& box);
// A backing of the palette's colour over BackingRect(box).
[[nodiscard]] ImageObject* CreateBacking(OverlayRenderer& renderer, const platform::Rect& box);

// The smallest rectangle holding both.
[[nodiscard]] platform::Rect Union(const platform::Rect& a, const platform::Rect& b);

}  // namespace orvo
