#include "camera/shot_samples.h"

#include "camera/shot_curves.h"

namespace orvo {
namespace {

// The time into the shot at which the ramped clock reads into: the ramp only ever speeds the
// clock up or slows it down, so halving the interval finds it.
float UnrampedTime(float into, float duration, float ramp)
{
    if (ramp <= 0.0f) return into;
    float low = 0.0f, high = duration;
    for (int step = 0; step < 32; ++step) {
        const float middle = 0.5f * (low + high);
        (EaseShotTime(middle, duration, ramp) < into ? low : high) = middle;
    }
    return 0.5f * (low + high);
}

}  // namespace

void SampleShotLine(const ShotPath& path, const ShotStyle& style, std::vector<Vec3>& line)
{
    line.clear();
    const size_t keys = path.KeyCount();
    if (keys == 0) return;
    const float start = path.StartTime(), duration = path.EndTime() - start;
    const auto at = [&](float time) {
        return path.Evaluate(start + UnrampedTime(time - start, duration, style.easeSeconds)).position;
    };
    for (size_t k = 0; k + 1 < keys; ++k) {
        const float from = path.PassTime(k), to = path.PassTime(k + 1);
        for (size_t i = 0; i < kShotSamplesPerSegment; ++i)
            line.push_back(at(Lerp(from, to, static_cast<float>(i) / kShotSamplesPerSegment)));
    }
    line.push_back(at(path.EndTime()));
}

}  // namespace orvo
