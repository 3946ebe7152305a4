#pragma once
// What the host holds for one frame, read once at the frame's start, and the host camera the
// plug-in takes over and writes. Everything here goes through the links; nothing names an offset.
#include <cstdint>

#include "host_contract/host_links.h"
#include "platform/window.h"
#include "support/geometry.h"

namespace orvo {

// The car as the host's car view holds it.
struct CarPose {
    bool present = false;  // false while the car-view links are unknown: the rest is not read
    Vec3 position;
    Rotation rotation;
    float raceScalar = 0.0f;
};

// The stage's clocks and the car's progress.
struct StageValues {
    float stageClock = 0.0f;  // seconds, wraps at 60
    int32_t sampleCounter = 0;
    float distanceDriven = 0.0f;  // metres
};

struct HostFrame {
    CarPose car;
    StageValues stage;
    int32_t hostCameraId = 0;
    int32_t gameMode = 0;
    bool behaviourGateOpen = false;  // the host lets the camera behaviours move
    bool windowInForeground = false;
    platform::Rect clientRect;
    float referenceDistance = 0.0f;  // only when asked for: it is a call into the host
};

[[nodiscard]] CarPose ReadCarPose(const HostLinks& links);
[[nodiscard]] StageValues ReadStageValues(const HostLinks& links, const StageLinks& stage);
[[nodiscard]] HostFrame ReadHostFrame(const HostLinks& links, const StageLinks& stage, bool withReferenceDistance);

// The host camera's transform, field of view and zoom.
struct HostCamera {
    Rotation rotation;
    Vec3 position;
    float fieldOfView = 0.0f;  // degrees
    float zoom = 0.0f;
};

// The host's own camera as it stands (call only while links.presence is set).
[[nodiscard]] HostCamera ReadHostCamera(const HostLinks& links);
// The plug-in's camera into the host: the transform, the zoom and the field of view the host draws with.
void WriteHostCamera(const HostLinks& links, const HostCamera& camera);

}  // namespace orvo
