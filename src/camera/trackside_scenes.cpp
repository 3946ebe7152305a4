/*
 * Builds the list of trackside camera stands from the replay track's records, and picks the stand
 * for a track distance. RebuildScenes walks the records in order. It keeps a ground normal from
 * each step of travel and places a stand each time a record's distance reaches a threshold. The
 * first threshold lies near the reference distance; each later one lies a spacing plus the running
 * jitter past the last stand. Seeds supplies every seed, so setting seedSource fixes every
 * placement. Each threshold lies at least half a spacing past the last stand, so for a
 * non-negative spacing the list rises in distance, which the binary search in SceneIndexAt needs.
 */
#include "camera/trackside_scenes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>

#include "platform/process.h"
#include "support/scrambled.h"

namespace orvo {

namespace {

constexpr int32_t kMinRecords = 3;
constexpr float kStartMargin = 20.0f;  // metres around the reference distance
constexpr float kSceneHeight = 1.8f;
constexpr float kScatter = 1.0f;       // metres, each ground axis
constexpr float kHeightScatter = 0.5f;

// Seeds from the test's source, or from the system's random device opened once per rebuild:
// opening the device costs far more than drawing from it, and every scene draws a seed.
class Seeds {
public:
    explicit Seeds(const SceneState& state) : state_(state) {}

    [[nodiscard]] uint32_t Next()
    {
        if (state_.seedSource) return state_.seedSource();
        if (!device_) device_.emplace();
        return (*device_)();
    }

private:
    const SceneState& state_;
    std::optional<std::random_device> device_;
};

// Keeps x inside [-h, h] by mirroring at the edges.
[[nodiscard]] float Reflect(float x, float h)
{
    // A zero or negative spacing leaves no room, so the jitter is pinned at 0.
    if (h <= 0.0f) return 0.0f;
    // Each pass mirrors x back across the edge it crossed, for example x = 2.5 and h = 1 gives
    // -0.5. Four passes and the clamp bound the work when x lies far outside.
    for (int i = 0; i < 4 && (x > h || x < -h); ++i) x = x > h ? 2.0f * h - x : -2.0f * h - x;
    return std::clamp(x, -h, h);
}

}  // namespace

std::function<uint32_t()> SeedsCountingFrom(uint32_t first)
{
    // Each call returns the counter and then advances it; past the top of uint32_t it wraps to 0.
    return [next = first]() mutable { return next++; };
}

std::optional<uint32_t> LaunchSceneSeed()
{
    char text[16] = {};
    if (!platform::EnvironmentValue(ORVO_TEXT("ORVO_TRACKSIDE_SEED"), text, sizeof text)) return std::nullopt;
    uint32_t seed = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, seed);
    // Rejects empty text, anything after the digits and values beyond uint32_t, so "12a" gives
    // none.
    if (error != std::errc{} || stop != end || stop == text) return std::nullopt;
    return seed;
}

void RebuildScenes(SceneState& state, const ReplayTrack& track, const SceneLayout& layout)
{
    const int32_t count = track.Count();
    // Without a track the old scenes and index stay as they are; a track too short to place stands
    // clears them.
    if (!track.Exists() || count < kMinRecords) {
        if (track.Exists()) {
            state.scenes.clear();
            state.currentIndex = -1;
        }
        return;
    }
    state.currentIndex = -1;

    Seeds seeds(state);
    std::mt19937 generator(seeds.Next());
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::bernoulli_distribution coin(0.5);
    const float half = layout.spacing * 0.5f;
    // The jitter steps up to half a spacing either way and is mirrored into [-half, half]. For
    // example, spacing 150, jitter 70 and a step of +20 gives 90, which is mirrored to 60.
    state.jitter = Reflect(state.jitter + (unit(generator) - 0.5f) * layout.spacing, half);
    float side = coin(generator) ? 1.0f : -1.0f;
    // When the track starts more than the margin before the reference distance, side is forced to
    // 1, so the first threshold is reference + 20 m.
    if (track.At(0).distance < state.referenceDistance - kStartMargin) side = 1.0f;

    std::vector<Scene> scenes;
    scenes.reserve(static_cast<size_t>(count / 8 + 1));
    TrackRecord previous = track.At(0);
    float normalX = 1.0f, normalY = 0.0f;  // used while the car stands still
    for (int32_t i = 1; i < count; ++i) {
        const TrackRecord record = track.At(i);
        const float dx = record.position.x - previous.position.x, dy = record.position.y - previous.position.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // A record that did not move keeps the previous normal, (dy, -dx) over the length, so a
        // standing car never divides by zero.
        if (length > 0.0f) {
            normalX = dy / length;
            normalY = -dx / length;
        }
        previous = record;
        // The first stand goes at the reference distance ± 20 m by side: with reference 500 and
        // side -1, it is the first record at or past 480.
        const float threshold = scenes.empty() ? state.referenceDistance + kStartMargin * side
                                               : scenes.back().distance + state.jitter + layout.spacing;
        if (record.distance < threshold) continue;

        // A small generator per scene: seeding a Mersenne twister for three draws costs more
        // than the rest of the rebuild.
        std::minstd_rand local(seeds.Next());
        std::uniform_real_distribution<float> ground(-kScatter, kScatter);
        std::uniform_real_distribution<float> height(-kHeightScatter, kHeightScatter);
        // Each stand's side comes from its own generator; the side drawn above only shifts the
        // first threshold.
        const float sceneSide = std::bernoulli_distribution(0.5)(local) ? 1.0f : -1.0f;
        Scene scene;
        scene.position.x = record.position.x + normalX * layout.sideOffset * sceneSide + ground(local);
        scene.position.y = record.position.y + normalY * layout.sideOffset * sceneSide + ground(local);
        scene.position.z = record.position.z + kSceneHeight + height(local);
        scene.distance = record.distance;
        scenes.push_back(scene);
    }
    state.scenes = std::move(scenes);
}

int32_t SceneIndexAt(const std::vector<Scene>& scenes, float distance, float halfSpacing)
{
    if (scenes.empty()) return 0;
    const auto it = std::lower_bound(scenes.begin(), scenes.end(), distance,
                                     [](const Scene& s, float d) { return s.distance < d; });
    int32_t i = static_cast<int32_t>(it - scenes.begin());
    const int32_t last = static_cast<int32_t>(scenes.size()) - 1;
    // lower_bound gives the first stand at or past distance; past the end it falls back to the
    // last stand.
    if (i > last) i = last;
    // Nearest, ties to the lower index.
    if (i > 0 && std::fabs(distance - scenes[i - 1].distance) <= std::fabs(scenes[i].distance - distance)) --i;
    // Stands at 100 and 250, halfSpacing 90, distance 170: the nearest is index 0, but 170 + 90
    // reaches 250, so the result is 1.
    if (i < last && distance + halfSpacing >= scenes[i + 1].distance) return i + 1;
    return i;
}

}  // namespace orvo
