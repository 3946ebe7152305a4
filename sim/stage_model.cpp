/*
 * Generates the stage from formulas. Curvature and Height define the road, StageRoad tabulates its
 * centre line once per metre, and SpeedProfile gives speed and distance in closed form. PoseAt
 * combines them into a car pose for any time. Prepare sets up a run once, WriteFrame writes the
 * per-frame fields through the layout offsets, and the camera methods write or read the host
 * camera transform and field of view.
 */
#include "stage_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host_contract/host_layout.h"
#include "support/geometry.h"

namespace orvo::sim {
namespace layout = orvo::host_layout;

namespace {

constexpr double kPiD = std::numbers::pi;

// Bends: curvature (1/m) as two slow waves; hills: height as two waves.
[[nodiscard]] double Curvature(double s)
{
    // The two waves add to at most 0.018 1/m, so no bend is tighter than about 56 m radius.
    return 0.012 * std::sin(2.0 * kPiD * s / 700.0) + 0.006 * std::sin(2.0 * kPiD * s / 260.0 + 1.3);
}

[[nodiscard]] double Height(double s)
{
    // Height stays within ±16 m.
    return 12.0 * std::sin(2.0 * kPiD * s / 900.0) + 4.0 * std::sin(2.0 * kPiD * s / 310.0 + 1.0);
}

}  // namespace

StageRoad::StageRoad(float length) : length_(length)
{
    // Points run from metre 0 to length + 1, so At always has a point after the clamped index; a
    // 5000 m road holds 5002 points.
    const size_t count = static_cast<size_t>(length) + 2;
    centre_.reserve(count);
    double heading = 0.0, x = 0.0, y = 0.0;
    constexpr int kSubsteps = 8;
    for (size_t i = 0; i < count; ++i) {
        centre_.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(Height(static_cast<double>(i)))});
        for (int k = 0; k < kSubsteps; ++k) {
            const double s = static_cast<double>(i) + (k + 0.5) / kSubsteps;
            // Each metre is integrated in 8 substeps using the heading at the substep's midpoint.
            // Heading 0 points along +y, so x grows with sin and y with cos. Height is taken
            // directly at the integer metre.
            const double h = heading + Curvature(s) * (0.5 / kSubsteps);
            x += std::sin(h) / kSubsteps;
            y += std::cos(h) / kSubsteps;
            heading += Curvature(s) / kSubsteps;
        }
    }
}

RoadPoint StageRoad::At(float distance) const
{
    const float d = std::clamp(distance, 0.0f, length_);
    // The cap keeps i + 1 in range. For example, d = 12.25 interpolates points 12 and 13 with f =
    // 0.25.
    const size_t i = std::min(static_cast<size_t>(d), centre_.size() - 2);
    const float f = d - static_cast<float>(i);
    RoadPoint p;
    p.position = Lerp(centre_[i], centre_[i + 1], f);
    const Vec3 tangent = centre_[i + 1] - centre_[i];
    p.forward = Normalize(tangent);
    p.heading = YawOf(tangent);
    // Heading 0 gives right = (1, 0, 0), so +x lies to the right of a car facing +y.
    p.right = {std::cos(p.heading), -std::sin(p.heading), 0.0f};
    return p;
}

Vec3 StageRoad::LeftEdge(float distance) const
{
    const RoadPoint p = At(distance);
    return p.position - p.right * HalfWidth();
}

Vec3 StageRoad::RightEdge(float distance) const
{
    const RoadPoint p = At(distance);
    return p.position + p.right * HalfWidth();
}

float SpeedProfile::SpeedAt(double t) const
{
    const double w = 2.0 * kPiD / wobblePeriod;
    // With the defaults at t = 4 s: 25 · 0.632 + 3 · sin(2π·4/9) ≈ 15.8 + 1.0 = 16.8 m/s.
    return static_cast<float>(topSpeed * (1.0 - std::exp(-t / rampTime)) + wobble * std::sin(w * t));
}

float SpeedProfile::DistanceAt(double t) const
{
    const double w = 2.0 * kPiD / wobblePeriod;
    // The exact integral of SpeedAt from 0, so distance and speed agree. At t = 4 s it gives 25 ·
    // (4 − 4 · 0.632) + 3 · (1 − cos(2π·4/9)) / (2π/9) ≈ 36.8 + 8.3 = 45.1 m.
    return static_cast<float>(topSpeed * (t - rampTime * (1.0 - std::exp(-t / rampTime))) + wobble * (1.0 - std::cos(w * t)) / w);
}

StageModel::StageModel(SimHost& host, int32_t stageIdentity) : host_(host), stageIdentity_(stageIdentity) {}

CarPose StageModel::PoseAt(double t) const
{
    CarPose pose;
    pose.distance = speed_.DistanceAt(t);
    pose.speed = speed_.SpeedAt(t);
    const RoadPoint p = road_.At(pose.distance);
    pose.rotation.rows[0] = p.right;
    pose.rotation.rows[1] = p.forward;
    // Up comes from right × forward, so the frame tilts with the road's slope, and the centre is
    // raised along that up rather than world z.
    pose.rotation.rows[2] = Cross(p.right, p.forward);
    pose.position = p.position + pose.rotation.rows[2] * kCarCentreHeight;
    return pose;
}

int32_t StageModel::SampleCounterAt(double t)
{
    // 720 counts per second, rounded: t = 0.1 s gives 72.
    return static_cast<int32_t>(std::llround(t * 720.0));
}

void StageModel::Prepare(double runSeconds)
{
    host_.Write<int32_t>(host_.Objects().stageInfo + layout::kStageIdentity, stageIdentity_);
    // The gate byte goes to a fixed site in the image itself, not into an allocated object.
    host_.Write<uint8_t>(host_.Base() + layout::kBehaviourGateSite, layout::kBehaviourGateOpcode);
    WriteReplayTrack(runSeconds);
    WriteFrame(0.0);
    // The host's own camera: behind and above the car, looking at it.
    const CarPose car = PoseAt(0.0);
    const Vec3 eye = car.position - car.rotation.rows[1] * 6.0f + Vec3{0.0f, 0.0f, 2.0f};
    WriteCameraPose(eye, LookAt(eye, car.position, 0.0f, car.rotation));
    host_.Write<float>(host_.Objects().carView + layout::kHostFieldOfView, kHostFieldOfView);
    host_.Write<float>(host_.Objects().carView + layout::kZoomValue, 1.0f);
}

void StageModel::WriteFrame(double t)
{
    const HostObjects& o = host_.Objects();
    const CarPose pose = PoseAt(t);
    for (uint32_t r = 0; r < 3; ++r) {
        host_.Write<float>(o.carView + layout::kCarRotation + 12 * r, pose.rotation.rows[r].x);
        host_.Write<float>(o.carView + layout::kCarRotation + 12 * r + 4, pose.rotation.rows[r].y);
        host_.Write<float>(o.carView + layout::kCarRotation + 12 * r + 8, pose.rotation.rows[r].z);
    }
    host_.Write<float>(o.carView + layout::kCarPosition, pose.position.x);
    host_.Write<float>(o.carView + layout::kCarPosition + 4, pose.position.y);
    host_.Write<float>(o.carView + layout::kCarPosition + 8, pose.position.z);
    host_.Write<float>(o.raceState + layout::kRaceScalar, pose.speed);
    host_.Write<float>(o.raceState + layout::kDistanceDriven, pose.distance);
    // The stage clock wraps every minute: t = 75 s is written as 15.
    host_.Write<float>(o.raceState + layout::kStageClock, static_cast<float>(std::fmod(t, 60.0)));
    host_.Write<int32_t>(o.sampleOwner + layout::kSampleCounter, SampleCounterAt(t));
}

void StageModel::WriteReplayTrack(double runSeconds, double interval)
{
    const uint32_t replay = host_.Objects().replayObject;
    int32_t count = 0;
    for (double t = 0.0; t <= runSeconds + 1e-9 && count < static_cast<int32_t>(layout::kReplayRecordCapacity);
         t = ++count * interval) {
        const CarPose pose = PoseAt(t);
        const uint32_t record = replay + layout::kReplayRecords + static_cast<uint32_t>(count) * layout::kReplayRecordSize;
        host_.Write<int32_t>(record + layout::kRecordSampleStamp, SampleCounterAt(t));
        host_.Write<float>(record + layout::kRecordPosition, pose.position.x);
        host_.Write<float>(record + layout::kRecordPosition + 4, pose.position.y);
        host_.Write<float>(record + layout::kRecordPosition + 8, pose.position.z);
        host_.Write<float>(record + layout::kRecordDistance, pose.distance);
    }
    host_.Write<int32_t>(replay + layout::kReplayRecordCount, count);
}

void StageModel::WriteCameraPose(const Vec3& eye, const Rotation& look)
{
    const uint32_t camera = host_.Objects().carView + layout::kCameraTransform;
    for (uint32_t r = 0; r < 3; ++r) {
        host_.Write<float>(camera + 12 * r, look.rows[r].x);
        host_.Write<float>(camera + 12 * r + 4, look.rows[r].y);
        host_.Write<float>(camera + 12 * r + 8, look.rows[r].z);
    }
    // The eye follows the 36-byte rotation block, at offsets 0x24, 0x28 and 0x2C.
    host_.Write<float>(camera + 0x24, eye.x);
    host_.Write<float>(camera + 0x28, eye.y);
    host_.Write<float>(camera + 0x2C, eye.z);
}

void StageModel::WriteGameCamera(double t)
{
    const CarPose car = PoseAt(t);
    const Vec3 eye = car.position - car.rotation.rows[1] * 7.5f + Vec3{0.0f, 0.0f, 2.4f};
    // The chase eye sits 7.5 m behind the car and 2.4 m up, aiming 4 m ahead of it. Unlike
    // Prepare, this writes the field of view to the image's output slot, which CameraFieldOfView
    // reads back.
    WriteCameraPose(eye, LookAt(eye, car.position + car.rotation.rows[1] * 4.0f, 0.0f, car.rotation));
    host_.Write<float>(host_.Base() + layout::kFieldOfViewOutput, kHostFieldOfView);
    host_.Write<float>(host_.Objects().carView + layout::kZoomValue, 1.0f);
}

Vec3 StageModel::CameraPosition() const
{
    const uint32_t t = host_.Objects().carView + layout::kCameraTransform;
    return {host_.Read<float>(t + 0x24), host_.Read<float>(t + 0x28), host_.Read<float>(t + 0x2C)};
}

Rotation StageModel::CameraRotation() const
{
    const uint32_t t = host_.Objects().carView + layout::kCameraTransform;
    Rotation r;
    for (uint32_t i = 0; i < 3; ++i)
        r.rows[i] = {host_.Read<float>(t + 12 * i), host_.Read<float>(t + 12 * i + 4), host_.Read<float>(t + 12 * i + 8)};
    return r;
}

float StageModel::CameraFieldOfView() const
{
    return host_.Read<float>(host_.Base() + layout::kFieldOfViewOutput);
}

}  // namespace orvo::sim
