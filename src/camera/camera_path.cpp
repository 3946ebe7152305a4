#include "camera/camera_path.h"
#include "camera/path_smoothing.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "support/geometry.h"

namespace orvo {

namespace {

constexpr float kBankSmoothingWindow = 0.4f;  // seconds; older calls start the bank afresh

// Brackets rising times in samples ordered by time: it walks on from the previous answer
// instead of searching the whole take for every grid point.
template <class Sample>
class Bracketer {
public:
    explicit Bracketer(const std::vector<Sample>& samples) : samples_(samples) {}

    // The pair of samples around t and the fraction between them; one sample twice at the ends.
    // t must not fall below the previous call's.
    void Bracket(float t, const Sample*& a, const Sample*& b, float& f)
    {
        // The first index whose time is not below t.
        while (next_ < samples_.size() && samples_[next_].time < t) ++next_;
        const size_t i = next_;
        if (i == 0 || i == samples_.size()) {
            a = b = &samples_[i == 0 ? 0 : samples_.size() - 1];
            f = 0.0f;
            return;
        }
        a = &samples_[i - 1];
        b = &samples_[i];
        const float span = b->time - a->time;
        f = span > 0.0f ? (t - a->time) / span : 1.0f;
    }

private:
    const std::vector<Sample>& samples_;
    size_t next_ = 0;
};

}  // namespace

bool CameraPath::RecordSample(const CameraView& view, float time, float distance, bool anglesOnly)
{
    // A rewound replay would break the time order the lookups rely on.
    if (time < lastSampleTime) return false;
    if (!(time - lastSampleTime > kPathStep || angleSamples.empty())) return false;
    if (!anglesOnly || positionSamples.empty()) positionSamples.push_back({time, view.position, distance});
    angleSamples.push_back({time, view.angles.y, view.angles.z, view.angles.x, view.fieldOfView, view.zoom});
    lastSampleTime = time;
    if (angleSamples.size() <= kPathMaxAngleSamples) return false;
    // The take is full: keep it and stop, instead of resampling again every frame.
    Resample(kPathStep);
    recording = false;
    return true;
}

float CameraPath::Seconds() const
{
    return resampled.size() < 2 ? 0.0f : resampled.back().time - resampled.front().time;
}

int CameraPath::Phase(float t) const
{
    if (resampled.empty() || t < resampled.front().time) return -1;
    return t > resampled.back().time ? 1 : 0;
}

void CameraPath::Resample(float step)
{
    resampled.clear();
    step_ = step;
    unusable = false;
    const float start = std::min(positionSamples.empty() ? FLT_MAX : positionSamples.front().time,
                                 angleSamples.empty() ? FLT_MAX : angleSamples.front().time);
    const float end = std::max(positionSamples.empty() ? -FLT_MAX : positionSamples.back().time,
                               angleSamples.empty() ? -FLT_MAX : angleSamples.back().time);

    float minDistance = FLT_MAX, maxDistance = -FLT_MAX;
    for (const PathPositionSample& s : positionSamples) {
        minDistance = std::min(minDistance, s.distance);
        maxDistance = std::max(maxDistance, s.distance);
    }
    firstDistance = minDistance == FLT_MAX ? 0.0f : minDistance;
    lastDistance = maxDistance == -FLT_MAX ? 0.0f : maxDistance;
    if (start > end || step <= 0.0f) return;

    const size_t count = static_cast<size_t>(std::floor((end - start) / step + 1e-4f)) + 1;
    resampled.reserve(count);
    Bracketer<PathPositionSample> positions(positionSamples);
    Bracketer<PathAngleSample> angles(angleSamples);
    for (size_t k = 0; k < count; ++k) {
        PathPoint p;
        p.time = start + static_cast<float>(k) * step;
        if (!positionSamples.empty()) {
            const PathPositionSample *a, *b;
            float f;
            positions.Bracket(p.time, a, b, f);
            p.position = Lerp(a->position, b->position, f);
        }
        if (!angleSamples.empty()) {
            const PathAngleSample *a, *b;
            float f;
            angles.Bracket(p.time, a, b, f);
            p.pitch = Lerp(a->pitch, b->pitch, f);
            p.roll = Lerp(a->roll, b->roll, f);
            p.yaw = LerpAngle(a->yaw, b->yaw, f);
            p.fieldOfView = Lerp(a->fieldOfView, b->fieldOfView, f);
        }
        resampled.push_back(p);
    }
    SmoothPathPoints(resampled, {smoothing[0], smoothing[1], smoothing[2]});
    // The banking input is the yaw rate across each grid point.
    for (size_t k = 0; k < resampled.size() && resampled.size() > 1; ++k) {
        const size_t lo = k == 0 ? 0 : k - 1, hi = k + 1 == resampled.size() ? k : k + 1;
        const float span = resampled[hi].time - resampled[lo].time;
        resampled[k].bankInput = span > 0.0f ? WrapAngle(resampled[hi].yaw - resampled[lo].yaw) / span : 0.0f;
    }
}

bool CameraPath::Sample(CameraView& view, bool withAngles, float t, int32_t currentStage, bool applyFieldOfView,
                        const PathBanking& banking)
{
    if (stageId != currentStage || resampled.empty() || unusable) return false;
    PathPoint p;
    const float t0 = resampled.front().time;
    const float at = (t - t0) / step_;
    const float i = std::floor(at);
    if (t <= t0) {
        p = resampled.front();
    } else if (i >= static_cast<float>(resampled.size() - 1)) {
        p = resampled.back();
    } else {
        const size_t k = static_cast<size_t>(i);
        const float f = at - i;
        const PathPoint &a = resampled[k], &b = resampled[k + 1];
        p.time = t;
        p.position = Lerp(a.position, b.position, f);
        p.pitch = Lerp(a.pitch, b.pitch, f);
        p.roll = Lerp(a.roll, b.roll, f);
        p.yaw = LerpAngle(a.yaw, b.yaw, f);
        p.fieldOfView = Lerp(a.fieldOfView, b.fieldOfView, f);
        p.bankInput = Lerp(a.bankInput, b.bankInput, f);
    }

    if (banking.on) {
        float roll = std::clamp(p.bankInput * banking.gain, -banking.limit, banking.limit);
        const float elapsed = t - lastCallTime_;
        // A share above 1 would overshoot the bank at low frame rates.
        if (called_ && elapsed > 0.0f && elapsed <= kBankSmoothingWindow)
            roll = lastRoll_ + (roll - lastRoll_) * std::min(elapsed * banking.smoothing, 1.0f);
        p.roll = roll;
        p.pitch -= banking.pitchOffset;
        lastRoll_ = roll;
        lastCallTime_ = t;
        called_ = true;
    }

    view.position = p.position;
    if (withAngles) {
        view.angles = {p.yaw, p.pitch, p.roll};
        view.rotation = RotationFromAngles(view.angles);
        if (applyFieldOfView) view.fieldOfView = p.fieldOfView;
    }
    return true;
}

void CameraPath::StartRecording(int32_t currentStage, int32_t& anglesOnly)
{
    if (currentStage == stageId) {
        angleSamples.clear();
        if (!anglesOnly) positionSamples.clear();
    } else {
        angleSamples.clear();
        positionSamples.clear();
        anglesOnly = 0;
        unusable = true;
    }
    // Room for a whole take up front: recording then never allocates inside a frame.
    positionSamples.reserve(kPathMaxAngleSamples + 1);
    angleSamples.reserve(kPathMaxAngleSamples + 1);
    resampled.reserve(kPathMaxAngleSamples + 2);
    stageId = currentStage;
    lastSampleTime = 0.0f;
    recording = true;
}

void CameraPath::Clear()
{
    // Capacity stays: a later take still records without allocating.
    positionSamples.clear();
    angleSamples.clear();
    resampled.clear();
    firstDistance = lastDistance = 0.0f;
    lastSampleTime = 0.0f;
    recording = false;
    unusable = true;
}

}  // namespace orvo
