/*
 * Builds the read-out tables as plain lists of label, printf format and a capture-free lambda,
 * which converts to the function pointer Readout stores. Each lambda reads one float from the
 * CameraEngine. The framing list reuses the FieldOfView and DistanceToCar rows, so both menus show
 * those two the same way.
 */
#include "overlay/live_readouts.h"

#include "camera/camera_engine.h"
#include "support/geometry.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// 180 divided by pi.
constexpr float kRadiansToDegrees = 57.29578f;
// Planar speed is multiplied by this, so 25 m/s shows as 90 km/h.
constexpr float kMetresPerSecondToKmh = 3.6f;

// + 0.0f turns a negative zero into a plain one for the display.
float Degrees(float radians) { return radians * kRadiansToDegrees + 0.0f; }

Readout FieldOfView()
{
    return {ORVO_TEXT("Field of view"), ORVO_TEXT("%.1f\xB0"), [](const CameraEngine& c) { return c.view.fieldOfView; }};
}

Readout DistanceToCar()
{
    // The distance between the camera position and the host view's anchor.
    return {ORVO_TEXT("Distance to car"), ORVO_TEXT("%.1f m"),
            [](const CameraEngine& c) { return Distance(c.view.position, c.hostView.anchor); }};
}

}  // namespace

std::vector<Readout> LiveDataReadouts()
{
    using C = const CameraEngine&;
    // The lambdas below must stay capture-free to fit Readout's function pointer, so the shared
    // formats go into the rows as values and are never captured.
    const char* metres = ORVO_TEXT("%.1f m");
    const char* degrees = ORVO_TEXT("%.1f\xB0");
    return {
        {ORVO_TEXT("Camera X"), metres, [](C c) { return c.view.position.x; }},
        {ORVO_TEXT("Camera Y"), metres, [](C c) { return c.view.position.y; }},
        {ORVO_TEXT("Camera height"), metres, [](C c) { return c.view.position.z; }},
        {ORVO_TEXT("Heading"), degrees, [](C c) { return Degrees(c.view.angles.x); }},
        // A positive pitch looks down.
        {ORVO_TEXT("Tilt"), degrees, [](C c) { return Degrees(-c.view.angles.y); }},
        {ORVO_TEXT("Roll"), degrees, [](C c) { return Degrees(c.view.angles.z); }},
        FieldOfView(),
        {ORVO_TEXT("Zoom"), ORVO_TEXT("%.2f"), [](C c) { return c.view.zoom; }},
        DistanceToCar(),
        {ORVO_TEXT("Car bearing"), ORVO_TEXT("%.0f\xB0"), [](C c) { return c.view.carBearing; }},
        {ORVO_TEXT("Height over car"), metres, [](C c) { return c.view.position.z - c.hostView.anchor.z; }},
        {ORVO_TEXT("Car across view"), ORVO_TEXT("%.2f"), [](C c) { return c.view.carScreenX; }},
        {ORVO_TEXT("Car speed"), ORVO_TEXT("%.0f km/h"),
         [](C c) { return c.hostView.planarSpeed * kMetresPerSecondToKmh; }},
        {ORVO_TEXT("Stage distance"), ORVO_TEXT("%.0f m"), [](C c) { return c.DistanceDriven(); }},
        {ORVO_TEXT("Stage time"), ORVO_TEXT("%.1f s"), [](C c) { return c.clock.stageTime; }},
        {ORVO_TEXT("Trackside stand"), ORVO_TEXT("%.0f"), [](C c) { return static_cast<float>(c.scenes.currentIndex); }},
    };
}

// Two rows only, in this order: field of view, then distance to the car.
std::vector<Readout> FramingReadouts() { return {FieldOfView(), DistanceToCar()}; }

}  // namespace orvo
