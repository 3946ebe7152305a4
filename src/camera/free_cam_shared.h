#pragma once
// State the free-camera controllers of one camera engine share: a new controller carries on
// a drag, a look or a zoom where the previous one left it.
#include <cstdint>

namespace orvo {

struct MouseLookState {
    bool initialised = false;  // the first use ever takes the view's angles
    bool capturing = false;
    float baseYaw = 0.0f, basePitch = 0.0f;
    float smoothedYaw = 0.0f, smoothedPitch = 0.0f;
    float yawAccumulator = 0.0f, pitchAccumulator = 0.0f;
};

struct MousePanState {
    bool capturing = false;
    uint8_t lastInvert = 0;
    float smoothedLateral = 0.0f, smoothedVertical = 0.0f;
};

struct FieldOfViewZoomState {
    bool holding = false;
    float target = 0.0f;
    float accumulator = 0.0f;
    float previousDelta = 0.0f;
};

struct FreeCamShared {
    MouseLookState look;
    MousePanState pan;
    FieldOfViewZoomState fieldOfViewZoom;
    bool rollHolding = false;
    bool zoomValueHolding = false;
};

}  // namespace orvo
