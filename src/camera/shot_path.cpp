#include "camera/shot_path.h"

#include <algorithm>
#include <cmath>

namespace orvo {
namespace {

constexpr float kMinKeyGap = 0.001f;  // seconds
constexpr float kMinKnotGap = 1e-4f;
constexpr float kMinKnotShare = 1e-5f;  // about 80 steps of a float's precision
// Chords per segment in the length table: enough to keep the speed within a fraction of a
// percent on any curve a camera flies, small enough to build 100 keys well under a millisecond.
constexpr size_t kLengthSteps = 48;

Vec3 CrossMatrixTimes(Vec3 axis, Vec3 v) { return Cross(axis, v); }

// The inverse of the right Jacobian of the rotation vector h: turns a body turn rate at the end
// of h into the rate of change of h that gives it.
Vec3 RightJacobianInverseTimes(Vec3 h, Vec3 rate)
{
    const float angle = Length(h);
    const Vec3 once = CrossMatrixTimes(h, rate);
    const Vec3 twice = CrossMatrixTimes(h, once);
    if (angle < 1e-3f) return rate + once * 0.5f + twice * (1.0f / 12.0f);
    // Keys half a turn apart have no single shorter arc; the coefficient is held finite there.
    const float s = std::max(std::sin(angle), 1e-3f);
    const float c = (1.0f / (angle * angle)) - (1.0f + std::cos(angle)) / (2.0f * angle * s);
    return rate + once * 0.5f + twice * c;
}

size_t SegmentAt(std::span<const float> times, float time)
{
    const auto it = std::upper_bound(times.begin(), times.end(), time);
    const size_t after = static_cast<size_t>(it - times.begin());
    return std::clamp<size_t>(after == 0 ? 0 : after - 1, 0, times.size() - 2);
}

}  // namespace

void ShotPath::Build(std::span<const ShotKey> keys, const ShotStyle& style)
{
    style_ = style;
    style_.alpha = std::clamp(style.alpha, 0.0f, 1.0f);
    keys_.assign(keys.begin(), keys.end());
    const size_t n = keys_.size();
    for (size_t k = 1; k < n; ++k) keys_[k].time = std::max(keys_[k].time, keys_[k - 1].time + kMinKeyGap);

    knots_.assign(n, 0.0f);
    for (size_t k = 1; k < n; ++k) {
        const float chord = Distance(keys_[k].position, keys_[k - 1].position);
        // Relative as well: far along a long path a fixed gap is lost in the float's rounding.
        const float gap = std::max(kMinKnotGap, knots_[k - 1] * kMinKnotShare);
        knots_[k] = knots_[k - 1] + std::max(std::pow(chord, style_.alpha), gap);
    }
    // The Catmull-Rom tangent at each key; at the ends the curve leaves along its chord.
    tangents_.assign(n, Vec3{});
    for (size_t k = 0; k < n && n > 1; ++k) {
        if (k == 0 || k + 1 == n) {
            const size_t a = k == 0 ? 0 : k - 1;
            tangents_[k] = (keys_[a + 1].position - keys_[a].position) * (1.0f / (knots_[a + 1] - knots_[a]));
            continue;
        }
        const Vec3 p0 = keys_[k - 1].position, p1 = keys_[k].position, p2 = keys_[k + 1].position;
        const float s0 = knots_[k - 1], s1 = knots_[k], s2 = knots_[k + 1];
        tangents_[k] = (p1 - p0) * (1.0f / (s1 - s0)) - (p2 - p0) * (1.0f / (s2 - s0)) + (p2 - p1) * (1.0f / (s2 - s1));
    }

    times_.resize(n);
    BuildLengthTable();
    if (style_.timing == ShotTiming::kConstantSpeed && n > 1 && totalLength_ > 0.0f) {
        const float start = keys_.front().time, duration = keys_.back().time - start;
        for (size_t k = 0; k < n; ++k)
            times_[k] = start + duration * lengths_[k * (kLengthSteps + 1) - (k == 0 ? 0 : 1)] / totalLength_;
        for (size_t k = 1; k < n; ++k) times_[k] = std::max(times_[k], times_[k - 1] + kMinKeyGap);
    } else {
        for (size_t k = 0; k < n; ++k) times_[k] = keys_[k].time;
    }

    std::vector<float> fov(n), roll(n);
    for (size_t k = 0; k < n; ++k) {
        fov[k] = keys_[k].fieldOfView;
        roll[k] = keys_[k].angles.z;
    }
    knotSlopes_.resize(n);
    fovSlopes_.resize(n);
    rollSlopes_.resize(n);
    MonotoneSlopes(times_, knots_, knotSlopes_);
    MonotoneSlopes(times_, fov, fovSlopes_);
    MonotoneSlopes(times_, roll, rollSlopes_);
    BuildTurns();
}

void ShotPath::BuildLengthTable()
{
    const size_t n = keys_.size();
    lengths_.clear();
    parameterRates_.clear();
    totalLength_ = 0.0f;
    if (n < 2) return;
    lengths_.reserve((n - 1) * (kLengthSteps + 1));
    parameterRates_.reserve(lengths_.capacity());
    float length = 0.0f;
    for (size_t segment = 0; segment + 1 < n; ++segment) {
        const float step = (knots_[segment + 1] - knots_[segment]) / kLengthSteps;
        float speed = SpeedAt(segment, knots_[segment]);
        lengths_.push_back(length);
        parameterRates_.push_back(1.0f / std::max(speed, 1e-6f));
        for (size_t i = 1; i <= kLengthSteps; ++i) {
            const float end = knots_[segment] + step * static_cast<float>(i);
            const float middle = SpeedAt(segment, end - 0.5f * step), endSpeed = SpeedAt(segment, end);
            length += step * (speed + 4.0f * middle + endSpeed) / 6.0f;  // Simpson
            speed = endSpeed;
            lengths_.push_back(length);
            parameterRates_.push_back(1.0f / std::max(speed, 1e-6f));
        }
    }
    totalLength_ = length;
}

void ShotPath::BuildTurns()
{
    const size_t n = keys_.size();
    turns_.resize(n);
    for (size_t k = 0; k < n; ++k) {
        turns_[k] = QuatFromRotation(RotationFromAngles(keys_[k].angles));
        if (k > 0 && Dot(turns_[k - 1], turns_[k]) < 0.0f) turns_[k] = Negate(turns_[k]);
    }
    // Each key's turn rate (in its own frame): a weighted mean of the neighbouring segments'
    // rates, so a key met at a steady turn is passed at that turn.
    std::vector<Vec3> segmentTurn(n > 0 ? n - 1 : 0), rate(n);
    for (size_t k = 0; k + 1 < n; ++k) segmentTurn[k] = Log(Conjugate(turns_[k]) * turns_[k + 1]);
    for (size_t k = 0; k < n && n > 1; ++k) {
        if (k == 0) {
            rate[k] = segmentTurn[0] * (1.0f / (times_[1] - times_[0]));
        } else if (k + 1 == n) {
            rate[k] = segmentTurn[k - 1] * (1.0f / (times_[k] - times_[k - 1]));
        } else {
            const float before = times_[k] - times_[k - 1], after = times_[k + 1] - times_[k];
            rate[k] = (segmentTurn[k - 1] * (after / before) + segmentTurn[k] * (before / after)) *
                      (1.0f / (before + after));
        }
    }
    turnControl1_.resize(segmentTurn.size());
    turnControl2_.resize(segmentTurn.size());
    turnEnd_ = segmentTurn;
    for (size_t k = 0; k + 1 < n; ++k) {
        const float span = times_[k + 1] - times_[k];
        turnControl1_[k] = rate[k] * (span / 3.0f);
        turnControl2_[k] = segmentTurn[k] - RightJacobianInverseTimes(segmentTurn[k], rate[k + 1]) * (span / 3.0f);
    }
}

Vec3 ShotPath::PositionAt(size_t segment, float parameter) const
{
    const float h = knots_[segment + 1] - knots_[segment];
    const float u = (parameter - knots_[segment]) / h;
    return Hermite(keys_[segment].position, keys_[segment + 1].position, tangents_[segment] * h,
                   tangents_[segment + 1] * h, u);
}

float ShotPath::SpeedAt(size_t segment, float parameter) const
{
    const float h = knots_[segment + 1] - knots_[segment];
    const float u = (parameter - knots_[segment]) / h;
    return Length(HermiteSlope(keys_[segment].position, keys_[segment + 1].position, tangents_[segment] * h,
                               tangents_[segment + 1] * h, u)) / h;
}

float ShotPath::CurveParameterAt(size_t segment, float time) const
{
    const float span = times_[segment + 1] - times_[segment];
    const float u = (time - times_[segment]) / span;
    if (style_.timing == ShotTiming::kKeyTimes)
        return Hermite(knots_[segment], knots_[segment + 1], knotSlopes_[segment] * span,
                       knotSlopes_[segment + 1] * span, u);
    const float start = times_.front(), duration = times_.back() - start;
    return ParameterAtLength(segment, totalLength_ * (time - start) / duration);
}

float ShotPath::ParameterAtLength(size_t segment, float length) const
{
    const size_t first = segment * (kLengthSteps + 1), last = first + kLengthSteps;
    length = std::clamp(length, lengths_[first], lengths_[last]);
    const auto end = lengths_.begin() + static_cast<std::ptrdiff_t>(last);
    size_t above = static_cast<size_t>(std::upper_bound(lengths_.begin() + static_cast<std::ptrdiff_t>(first), end, length) -
                                       lengths_.begin());
    above = std::clamp(above, first + 1, last);
    const size_t below = above - 1;
    // The parameter as a cubic of length between two samples, sloped by the curve's own speed
    // there: a straight line between them would let the speed wander by a few percent.
    const float piece = lengths_[above] - lengths_[below];
    const float step = (knots_[segment + 1] - knots_[segment]) / kLengthSteps;
    const float from = knots_[segment] + step * static_cast<float>(below - first);
    if (piece <= 0.0f) return from;
    return Hermite(from, from + step, parameterRates_[below] * piece, parameterRates_[above] * piece,
                   (length - lengths_[below]) / piece);
}

ShotPose ShotPath::Evaluate(float stageTime) const
{
    ShotPose pose;
    const size_t n = keys_.size();
    if (n == 0) return pose;
    if (n == 1) {
        pose.position = keys_[0].position;
        pose.rotation = turns_[0];
        pose.fieldOfView = keys_[0].fieldOfView;
        pose.roll = keys_[0].angles.z;
        return pose;
    }
    const float start = times_.front(), duration = times_.back() - start;
    float into = stageTime - start;
    if (style_.loop && into > duration) into = std::fmod(into, duration);
    into = EaseShotTime(into, duration, style_.easeSeconds);

    float time = start + into;
    const size_t segment = SegmentAt(times_, time);
    const float span = times_[segment + 1] - times_[segment];
    const float u = Ease(keys_[segment].ease, std::clamp((time - times_[segment]) / span, 0.0f, 1.0f));
    time = times_[segment] + u * span;

    pose.position = PositionAt(segment, CurveParameterAt(segment, time));

    // A cubic Bezier of rotation vectors in the first key's frame, its end slope chosen so the
    // turn rate arrives as the next key leaves with it.
    const float v = 1.0f - u;
    const Vec3 turn = turnControl1_[segment] * (3.0f * v * v * u) + turnControl2_[segment] * (3.0f * v * u * u) +
                      turnEnd_[segment] * (u * u * u);
    pose.rotation = Normalize(turns_[segment] * Exp(turn));

    pose.fieldOfView = Hermite(keys_[segment].fieldOfView, keys_[segment + 1].fieldOfView,
                               fovSlopes_[segment] * span, fovSlopes_[segment + 1] * span, u);
    pose.roll = Hermite(keys_[segment].angles.z, keys_[segment + 1].angles.z, rollSlopes_[segment] * span,
                        rollSlopes_[segment + 1] * span, u);
    return pose;
}

ShotPose ShotPoseInWorld(const ShotPose& local, Vec3 carPosition, const Rotation& carRotation)
{
    ShotPose world = local;
    world.position = LocalToWorld(carRotation, carPosition, local.position);
    world.rotation = Normalize(QuatFromRotation(carRotation) * local.rotation);
    return world;
}

ShotPose AimShotPose(const ShotPose& pose, Vec3 target)
{
    const Vec3 direction = target - pose.position;
    if (Length(direction) < 1e-4f) return pose;
    ShotPose aimed = pose;
    aimed.rotation = QuatFromRotation(RotationFromAngles({YawOf(direction), PitchOf(direction), pose.roll}));
    return aimed;
}

}  // namespace orvo
