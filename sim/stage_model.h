#pragma once
// A generated stage for the replacement host: a winding road with hills, and a car driving it
// with a fixed speed profile. Everything is a function of stage time, so a run looks the same
// at any frame rate. The model writes what the host would: the car pose in the car-view
// object, distance driven, stage clock, sample counter and the replay track.
#include <cstdint>
#include <vector>

#include "sim_host.h"
#include "support/geometry.h"

namespace orvo::sim {

struct RoadPoint {
    Vec3 position;  // centre line on the road surface
    Vec3 forward;   // unit tangent, uphill included
    Vec3 right;     // unit, level
    float heading = 0.0f;  // yaw of the tangent (0 along +y, positive toward +x)
};

class StageRoad {
public:
    // A deterministic road of the given length, tabulated every metre.
    explicit StageRoad(float length = 5000.0f);

    [[nodiscard]] float Length() const { return length_; }
    [[nodiscard]] float HalfWidth() const { return 3.5f; }
    // Clamped to the road's ends.
    [[nodiscard]] RoadPoint At(float distance) const;
    [[nodiscard]] Vec3 LeftEdge(float distance) const;
    [[nodiscard]] Vec3 RightEdge(float distance) const;

private:
    float length_;
    std::vector<Vec3> centre_;  // one point per metre
};

struct CarPose {
    Vec3 position;  // car centre
    Rotation rotation;
    float distance = 0.0f;
    float speed = 0.0f;
};

// Speed rises from standstill toward topSpeed with a slow wobble; closed forms, no stepping.
struct SpeedProfile {
    float topSpeed = 25.0f;     // m/s
    float rampTime = 4.0f;      // s
    float wobble = 3.0f;        // m/s
    float wobblePeriod = 9.0f;  // s

    [[nodiscard]] float SpeedAt(double t) const;
    [[nodiscard]] float DistanceAt(double t) const;
};

inline constexpr float kCarCentreHeight = 0.5f;   // metres above the road
inline constexpr double kReplayInterval = 0.1;    // seconds between replay records
inline constexpr float kHostFieldOfView = 60.0f;  // degrees, the host camera's own

class StageModel {
public:
    explicit StageModel(SimHost& host, int32_t stageIdentity = 0x1234);

    [[nodiscard]] const StageRoad& Road() const { return road_; }
    SpeedProfile& Speed() { return speed_; }
    [[nodiscard]] CarPose PoseAt(double t) const;
    [[nodiscard]] static int32_t SampleCounterAt(double t);

    // Stage identity, the host's camera gate byte and the replay track of the whole run.
    void Prepare(double runSeconds);
    // Everything the host changes as stage time passes.
    void WriteFrame(double t);
    // The replay track: one record every `interval` seconds up to `runSeconds`.
    void WriteReplayTrack(double runSeconds, double interval = kReplayInterval);

    // The host camera's pose as the game's camera code stores it: rotation rows, then the eye.
    void WriteCameraPose(const Vec3& eye, const Rotation& look);
    // The game's own chase camera at stage time t, with its field of view and zoom, as its
    // camera code leaves them before the plug-in's call there.
    void WriteGameCamera(double t);
    // Reads back what the plug-in wrote into the host camera.
    [[nodiscard]] Vec3 CameraPosition() const;
    [[nodiscard]] Rotation CameraRotation() const;
    [[nodiscard]] float CameraFieldOfView() const;

private:
    SimHost& host_;
    int32_t stageIdentity_;
    StageRoad road_;
    SpeedProfile speed_;
};

}  // namespace orvo::sim
