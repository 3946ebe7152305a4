/*
 * Tests SampleShotLine, which fills a vector with points along a built shot path. There are
 * kShotSamplesPerSegment points per segment plus one, a point sits on each key, and the points are
 * spaced evenly in each segment's time. Easing and looping must not move the points, and refilling
 * the same vector must not allocate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "allocation_counter.h"
#include "camera/shot_samples.h"

namespace orvo {
namespace {

const std::vector<ShotKey> kKeys = {
    {10.0f, {0, 0, 3}, {}, 70.0f},
    {11.5f, {12, 6, 4}, {}, 55.0f, ShotEase::kInOut},
    {12.0f, {15, 14, 2}, {}, 40.0f},
    {14.5f, {4, 30, 6}, {}, 65.0f},
};

std::vector<Vec3> Sampled(const ShotStyle& style)
{
    ShotPath path;
    path.Build(kKeys, style);
    std::vector<Vec3> line;
    SampleShotLine(path, style, line);
    return line;
}

TEST(ShotSamples, EveryKeyIsAPointAndTheRampDoesNotMoveTheLine)
{
    for (const ShotTiming timing : {ShotTiming::kKeyTimes, ShotTiming::kConstantSpeed}) {
        const std::vector<Vec3> plain = Sampled({.timing = timing});
        // Four keys make three segments, so the line has 3 * kShotSamplesPerSegment + 1 points,
        // and key k sits at index k * kShotSamplesPerSegment.
        ASSERT_EQ(plain.size(), (kKeys.size() - 1) * kShotSamplesPerSegment + 1);
        for (size_t k = 0; k < kKeys.size(); ++k)
            EXPECT_LT(Distance(plain[k * kShotSamplesPerSegment], kKeys[k].position), 1e-3f) << k;
        for (const ShotStyle style : {ShotStyle{.timing = timing, .easeSeconds = 1.5f},
                                      ShotStyle{.timing = timing, .easeSeconds = 1.5f, .loop = true}}) {
            const std::vector<Vec3> ramped = Sampled(style);
            ASSERT_EQ(ramped.size(), plain.size());
            for (size_t i = 0; i < plain.size(); ++i) EXPECT_LT(Distance(ramped[i], plain[i]), 1e-2f) << i;
        }
    }
}

TEST(ShotSamples, PointsBetweenKeysFollowTheCurveAndReuseTheirStorage)
{
    ShotPath path;
    path.Build(kKeys, {});
    std::vector<Vec3> line;
    SampleShotLine(path, {}, line);
    // Evenly in each segment's time, so a segment's points crowd where the camera slows.
    for (size_t i = 0; i < line.size(); ++i) {
        // k is capped at the last segment, so the final index 3 * kShotSamplesPerSegment maps to u
        // = 1 of segment 2 rather than to a segment past the keys.
        const size_t k = std::min(i / kShotSamplesPerSegment, kKeys.size() - 2);
        const float u = static_cast<float>(i - k * kShotSamplesPerSegment) / kShotSamplesPerSegment;
        EXPECT_LT(Distance(line[i], path.Evaluate(Lerp(kKeys[k].time, kKeys[k + 1].time, u)).position), 1e-4f) << i;
    }

    // The vector already has room from the first call, so refilling it must not allocate.
    const test::AllocationProbe probe;
    SampleShotLine(path, {}, line);
    EXPECT_EQ(probe.Allocations(), 0u);

    // One key gives a single point at its position; no keys give an empty line.
    path.Build(std::vector<ShotKey>{kKeys[2]}, {});
    SampleShotLine(path, {}, line);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_LT(Distance(line[0], kKeys[2].position), 1e-4f);
    path.Build({}, {});
    SampleShotLine(path, {}, line);
    EXPECT_TRUE(line.empty());
}

}  // namespace
}  // namespace orvo
