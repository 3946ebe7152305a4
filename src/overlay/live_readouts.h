#pragma once
// The read-out menus' live values, one row each: the line's label, how its value is shown and
// where the value comes from. The live-data read-out shows every row; the framing read-out,
// shown for a moment after the view moved, two of them.
#include <vector>

namespace orvo {

class CameraEngine;

struct Readout {
    const char* label;
    const char* format;
    float (*read)(const CameraEngine& camera);
};

[[nodiscard]] std::vector<Readout> LiveDataReadouts();
[[nodiscard]] std::vector<Readout> FramingReadouts();

}  // namespace orvo
