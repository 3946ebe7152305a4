/*
 * Checks the record, resample and playback cycle of CameraPath. Record starts a take on kStage and
 * feeds a sample every 0.06 s, with the position moving 10 units per second along x and the yaw
 * changing linearly, then resamples at kPathStep. Sample reads a view back by time and refuses any
 * other stage. The remaining tests call StartRecording, RecordSample, Resample and Clear directly
 * to pin the sample cap, the spacing between kept samples, yaw across ±pi, bank smoothing, and
 * what a stage change or Clear keeps or drops.
 */
#include <gtest/gtest.h>

#include "camera/camera_path.h"
#include "support/geometry.h"

namespace orvo {
namespace {

// Stage id given to every take; kStage + 1 serves as the other stage when a test needs a mismatch.
constexpr int32_t kStage = 42;

// Pitch is fixed at 0.1 and roll at 0, and the rotation is built from the same angles, so the
// angles and the matrix of the returned view agree.
CameraView ViewAt(Vec3 position, float yaw, float fieldOfView = 50.0f)
{
    CameraView v;
    v.position = position;
    v.angles = {yaw, 0.1f, 0.0f};
    v.rotation = RotationFromAngles(v.angles);
    v.fieldOfView = fieldOfView;
    return v;
}

class CameraPathTest : public ::testing::Test {
protected:
    // The 1e-4 slack lets the float sum of 0.06 steps still reach `to`. The distance passed is
    // 5·t, so firstDistance equals 5·from, which is 5 for the take from 1 s that the first test
    // checks.
    void Record(float from, float to, float yawFrom, float yawTo)
    {
        // Passed by reference because StartRecording may reset it; ANewStageStartsAFreshTake shows
        // this.
        int32_t anglesOnly = 0;
        path.StartRecording(kStage, anglesOnly);
        for (float t = from; t <= to + 1e-4f; t += 0.06f) {
            // u runs from 0 at `from` to 1 at `to`, so the yaw moves linearly from yawFrom to
            // yawTo.
            const float u = (t - from) / (to - from);
            path.RecordSample(ViewAt({10 * t, 0, 1}, yawFrom + (yawTo - yawFrom) * u), t, 5 * t, false);
        }
        path.Resample(kPathStep);
    }

    CameraPath path;
    PathBanking noBanking;
};

TEST_F(CameraPathTest, PlaybackOnAGridTimeGivesThatRecord)
{
    Record(1.0f, 4.0f, 0.0f, 1.0f);
    ASSERT_GT(path.resampled.size(), 10u);
    EXPECT_FALSE(path.unusable);
    EXPECT_NEAR(path.firstDistance, 5.0f, 1e-4f);
    // A resampled point's own time should play back exactly its stored position and yaw, with no
    // interpolation error.
    const PathPoint& p = path.resampled[20];
    CameraView v;
    ASSERT_TRUE(path.Sample(v, true, p.time, kStage, true, noBanking));
    EXPECT_NEAR(v.position.x, p.position.x, 1e-4f);
    EXPECT_NEAR(v.angles.x, p.yaw, 1e-5f);
    // The recording has x = 10·t, so the resampled path must keep that line.
    EXPECT_NEAR(v.position.x, 10.0f * p.time, 1e-3f) << "linear flight comes back linear";

    // Before the first and after the last record the ends are held.
    ASSERT_TRUE(path.Sample(v, true, 0.0f, kStage, true, noBanking));
    EXPECT_NEAR(v.position.x, path.resampled.front().position.x, 1e-5f);
    // 99 s lies well past the last record at about 4 s, so the last point is held.
    ASSERT_TRUE(path.Sample(v, true, 99.0f, kStage, true, noBanking));
    EXPECT_NEAR(v.position.x, path.resampled.back().position.x, 1e-5f);
}

TEST_F(CameraPathTest, YawAcrossPiTakesTheShortWay)
{
    int32_t anglesOnly = 0;
    path.StartRecording(kStage, anglesOnly);
    // Yaws of 3.1 and -3.1 are about 0.083 rad apart across ±pi but 6.2 rad apart through 0; the
    // resampled points must follow the short arc.
    path.RecordSample(ViewAt({}, 3.1f), 0.0f, 0.0f, false);
    path.RecordSample(ViewAt({}, -3.1f), 0.1f, 0.0f, false);
    path.Resample(kPathStep);
    ASSERT_EQ(path.resampled.size(), 3u);
    for (const PathPoint& p : path.resampled) EXPECT_GT(std::fabs(p.yaw), 3.09f) << "through +-pi, not through 0";
    CameraView v;
    // 0.07 s falls between the records, so this checks interpolation as well as the stored points.
    ASSERT_TRUE(path.Sample(v, true, 0.07f, kStage, true, noBanking));
    EXPECT_GT(std::fabs(v.angles.x), 3.09f);
}

TEST_F(CameraPathTest, AFullTakeIsResampledOnceAndEnds)
{
    int32_t anglesOnly = 0;
    path.StartRecording(kStage, anglesOnly);
    const CameraView v = ViewAt({}, 0.0f);
    // Times 0.06·(i+1) strictly increase, so every call is kept; none of them resamples, and the
    // take stays open.
    for (size_t i = 0; i < kPathMaxAngleSamples; ++i) EXPECT_FALSE(path.RecordSample(v, 0.06f * (i + 1), 0, false));
    EXPECT_TRUE(path.resampled.empty());
    EXPECT_TRUE(path.recording);
    // The sample after kPathMaxAngleSamples returns true, resamples once and closes the take.
    EXPECT_TRUE(path.RecordSample(v, 0.06f * 12001, 0, false)) << "the 12001st sample";
    EXPECT_FALSE(path.resampled.empty());
    EXPECT_FALSE(path.recording) << "the take ends instead of resampling every frame";
}

TEST_F(CameraPathTest, AStillReplayAtTimeZeroRecordsOnce)
{
    int32_t anglesOnly = 0;
    path.StartRecording(kStage, anglesOnly);
    // A hundred calls at the same time 0 keep a single sample.
    for (int frame = 0; frame < 100; ++frame) path.RecordSample(ViewAt({}, 0.0f), 0.0f, 0.0f, false);
    EXPECT_EQ(path.angleSamples.size(), 1u);
    // 0.01 s later is still inside the spacing, so the count stays at 1.
    path.RecordSample(ViewAt({}, 0.0f), 0.01f, 0.0f, false);
    EXPECT_EQ(path.angleSamples.size(), 1u) << "the 0.05 s rhythm";
}

// The gap is the time between two Sample calls; smoothed says whether the second result is
// expected to blend from the first.
struct BankCase {
    float gap;
    bool smoothed;
};

TEST_F(CameraPathTest, BankIsSmoothedOnlyBetweenCloseCalls)
{
    Record(0.0f, 10.0f, 0.0f, 5.0f);  // a steady turn: yaw rate 0.5 rad/s
    PathBanking banking;
    banking.on = true;
    // The turn's yaw rate of 0.5 rad/s times the gain, clamped to ±limit, is the bank the first
    // call must show unsmoothed.
    const float settled = std::clamp(0.5f * banking.gain, -banking.limit, banking.limit);
    const BankCase cases[] = {{0.5f, false}, {0.4f, true}, {0.1f, true}};
    for (const BankCase& c : cases) {
        // A copy for each case, so every case starts with no earlier call to smooth against.
        CameraPath fresh = path;
        CameraView v;
        fresh.Sample(v, true, 2.0f, kStage, true, banking);
        EXPECT_NEAR(v.angles.z, settled, 1e-3f) << "the first call is not smoothed";
        fresh.resampled.back().bankInput = 0.0f;
        // With every bankInput set to zero the target bank is 0. The second call either lands on 0
        // (gap 0.5) or moves settled·min(gap·smoothing, 1) of the way toward it (gaps 0.4 and
        // 0.1).
        for (PathPoint& p : fresh.resampled) p.bankInput = 0.0f;  // the turn ends
        fresh.Sample(v, true, 2.0f + c.gap, kStage, true, banking);
        if (c.smoothed) {
            EXPECT_NEAR(v.angles.z, settled - settled * std::min(c.gap * banking.smoothing, 1.0f), 1e-3f) << c.gap;
        } else {
            EXPECT_NEAR(v.angles.z, 0.0f, 1e-5f) << c.gap;
        }
    }
}

TEST_F(CameraPathTest, ANewStageStartsAFreshTake)
{
    Record(0.0f, 2.0f, 0.0f, 0.0f);
    CameraView v;
    EXPECT_FALSE(path.Sample(v, true, 1.0f, kStage + 1, true, noBanking)) << "another stage: view untouched";

    // The same stage with anglesOnly set clears only the angle samples; the position samples and
    // the flag survive.
    int32_t anglesOnly = 1;
    path.StartRecording(kStage, anglesOnly);
    EXPECT_TRUE(path.angleSamples.empty());
    EXPECT_FALSE(path.positionSamples.empty()) << "same stage, angles only: positions kept";
    EXPECT_EQ(anglesOnly, 1);

    // A different stage drops the positions, clears the caller's flag to 0 and marks the path
    // unusable, so even the other stage cannot play the old take.
    path.StartRecording(kStage + 1, anglesOnly);
    EXPECT_TRUE(path.positionSamples.empty());
    EXPECT_EQ(anglesOnly, 0);
    EXPECT_TRUE(path.unusable);
    EXPECT_FALSE(path.Sample(v, true, 1.0f, kStage + 1, true, noBanking)) << "the old take is not played here";
}

TEST_F(CameraPathTest, AForgottenTakePlaysNothingUntilTheNextOne)
{
    Record(1.0f, 4.0f, 0.0f, 1.0f);
    // Clear also resets both distances to 0, as the next two checks show.
    path.Clear();
    CameraView v;
    EXPECT_FALSE(path.Sample(v, true, 2.0f, kStage, true, noBanking));
    EXPECT_EQ(path.firstDistance, 0.0f);
    EXPECT_EQ(path.lastDistance, 0.0f);

    // Forgetting in the middle of a take ends it.
    int32_t anglesOnly = 0;
    path.StartRecording(kStage, anglesOnly);
    // One sample and then Clear: the take stops and nothing is playable at that sample's time.
    path.RecordSample(ViewAt({1, 2, 3}, 0.0f), 7.0f, 30.0f, false);
    path.Clear();
    EXPECT_FALSE(path.recording);
    EXPECT_FALSE(path.Sample(v, true, 7.0f, kStage, true, noBanking));

    // A complete new take after Clear plays again, so Clear blocks nothing permanently.
    Record(5.0f, 6.0f, 0.0f, 0.0f);
    EXPECT_TRUE(path.Sample(v, true, 5.5f, kStage, true, noBanking)) << "a new take plays";
}

}  // namespace
}  // namespace orvo
