#pragma once
// A small status badge: a coloured square and a caption naming the state that an integer
// holds, on a dark backing of their size. Each state has its own name and colour.
#include <cstdint>
#include <string>
#include <vector>

#include "overlay/image_object.h"
#include "overlay/overlay_units.h"
#include "overlay/text_object.h"
#include "platform/window.h"

namespace orvo {

class OverlayRenderer;

struct IndicatorState {
    std::string name;
    Rgba color;
};

// The camera state a badge shows: the mode runs by itself, the user flies it, a path is
// being recorded.
[[nodiscard]] std::vector<IndicatorState> CameraStateIndicatorStates();

class StateIndicator {
public:
    // left, top and height in percent; the square is height wide, the caption follows it.
    StateIndicator(OverlayRenderer& renderer, const std::vector<IndicatorState>& states, const int32_t* index,
                   float left, float top, float width, float height);

    // Shows the current state's square and caption; an index outside the states draws no
    // square and leaves the caption as it was.
    void Draw();

    std::vector<ImageObject*> rects;
    std::vector<ImageObject*> backings;  // one per state: the captions differ in length
    std::vector<std::string> names;
    TextObject* caption = nullptr;
    const int32_t* index;
    bool visible = false;
    platform::Rect rect;
    std::vector<Rgba> colors;
};

}  // namespace orvo
