#pragma once
// The colours of overlay text and of what stands behind it. Every text carries a one-pixel
// dark outline, so text colours are chosen against that outline laid over the panel at the
// default opacity, over a white and over a dark green picture; panels alone cannot do it, as
// the default opacity leaves a panel over white sky mid-grey. Text is opaque: translucent text
// only gives contrast away.
#include "overlay/overlay_units.h"

namespace orvo::palette {

inline constexpr Rgba kText{255, 255, 255, 255};
// Titles, highlighted lines and key names.
inline constexpr Rgba kAccentText{214, 208, 255, 255};
// Lines that cannot be chosen now: dimmer than kText, still readable.
inline constexpr Rgba kDimText{160, 160, 160, 255};
// Drawn under every glyph, one pixel out on each side.
inline constexpr Rgba kOutline{0, 0, 0, 255};
// Behind the badges and the compass texts, which have no panel.
inline constexpr Rgba kBacking{0, 0, 0, 230};
// The colour of panels; their alpha comes from the opacity setting.
inline constexpr Rgba kPanel{0, 0, 0, 0};
// The selected row's bar, under kText.
inline constexpr Rgba kHighlight{178, 42, 43, 255};

}  // namespace orvo::palette
