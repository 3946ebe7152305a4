/*
 * Tests the free functions that edit a shot's key list. PlaceKey keeps keys in time order,
 * replaces a key at the same moment, refuses times a shot cannot reach and stops adding at
 * kShotKeyLimit. MoveKey keeps a key between its neighbours within kShotTimeLimit, and DeleteKey
 * and NearestKey are checked on bad indices and an empty shot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/shot.h"

namespace orvo {
namespace {

ShotKey KeyAt(float time, float x = 0.0f) { return {time, {x, 0, 0}, {}, 60.0f}; }

std::vector<float> Times(const Shot& shot)
{
    std::vector<float> times;
    for (const ShotKey& key : shot.keys) times.push_back(key.time);
    return times;
}

TEST(Shot, KeysArePlacedInTimeOrderAndAKeyAtTheSameMomentIsReplaced)
{
    Shot shot;
    // PlaceKey returns the index the key ends up at: 5.0 goes first at 0, then 2.0 goes before it
    // at 0, then 9.0 goes last at 2.
    EXPECT_EQ(PlaceKey(shot, KeyAt(5.0f)), 0u);
    EXPECT_EQ(PlaceKey(shot, KeyAt(2.0f)), 0u);
    EXPECT_EQ(PlaceKey(shot, KeyAt(9.0f)), 2u);
    EXPECT_EQ(PlaceKey(shot, KeyAt(5.02f, 7.0f)), 1u) << "the same moment, a replaced key";
    EXPECT_EQ(Times(shot), (std::vector<float>{2.0f, 5.02f, 9.0f}));
    EXPECT_EQ(shot.keys[1].position.x, 7.0f);

    EXPECT_TRUE(DeleteKey(shot, 0));
    EXPECT_FALSE(DeleteKey(shot, 5));
    EXPECT_EQ(Times(shot), (std::vector<float>{5.02f, 9.0f}));
    EXPECT_EQ(NearestKey(shot, 8.0f), 1u);
    EXPECT_EQ(NearestKey(Shot{}, 8.0f), 0u) << "none: the key count";
}

TEST(Shot, AMovedKeyStaysBetweenItsNeighbours)
{
    Shot shot;
    for (float t : {1.0f, 2.0f, 3.0f}) PlaceKey(shot, KeyAt(t));
    EXPECT_FLOAT_EQ(MoveKey(shot, 1, 0.5f), 2.5f);
    // A key pushed past a neighbour stops kSameKeyTime short of it, so it never reaches the key at
    // 3.0 or at 1.0.
    EXPECT_FLOAT_EQ(MoveKey(shot, 1, 10.0f), 3.0f - kSameKeyTime);
    EXPECT_FLOAT_EQ(MoveKey(shot, 1, -10.0f), 1.0f + kSameKeyTime);
    EXPECT_FLOAT_EQ(MoveKey(shot, 0, -4.0f), -3.0f) << "the first key moves freely back";
    EXPECT_FLOAT_EQ(MoveKey(shot, 2, 4.0f), 7.0f);
    EXPECT_EQ(MoveKey(shot, 9, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(MoveKey(shot, 0, -1e30f), -kShotTimeLimit) << "no further than a shot reaches";
}

TEST(Shot, AKeyAtATimeNoShotReachesIsRefused)
{
    Shot shot;
    PlaceKey(shot, KeyAt(1.0f));
    for (float time : {kShotTimeLimit * 2.0f, -1.7e38f, NAN, INFINITY})
        EXPECT_EQ(PlaceKey(shot, KeyAt(time)), 1u) << time;
    EXPECT_EQ(PlaceKey(shot, KeyAt(-kShotTimeLimit)), 0u);
    EXPECT_EQ(shot.keys.size(), 2u);
}

TEST(Shot, AFullShotTakesNoMoreKeys)
{
    Shot shot;
    for (size_t k = 0; k < kShotKeyLimit; ++k) PlaceKey(shot, KeyAt(static_cast<float>(k)));
    // With kShotKeyLimit keys, a new time is refused and the count is returned, but a time at an
    // existing key still replaces that key.
    EXPECT_EQ(PlaceKey(shot, KeyAt(9999.0f)), kShotKeyLimit);
    EXPECT_EQ(PlaceKey(shot, KeyAt(3.0f, 1.0f)), 3u) << "replacing still works";
}

}  // namespace
}  // namespace orvo
