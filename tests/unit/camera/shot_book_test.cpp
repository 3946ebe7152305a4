/*
 * Tests the shot book, which keeps the keys of the chosen shot, mirrors them in a menu and writes
 * menu changes back. The tests cover switching a shot to ride with the car, editing and clearing
 * keys, and stepping between stored shots. Keys are added from view poses together with a car
 * frame, so car-relative keys can be checked against a car that has moved.
 */
#include <gtest/gtest.h>

#include "camera/shot_book.h"

namespace orvo {
namespace {

// Builds a view pose at the given position and yaw, with a fixed pitch of 0.1 and a field of view
// of 50; only position and yaw vary between tests.
ShotViewPose ViewAt(Vec3 position, float yaw = 0.0f) { return {position, RotationFromAngles({yaw, 0.1f, 0.0f}), 50.0f}; }

const CarFrame kCarHere{{100.0f, 50.0f, 0.0f}, RotationFromAngles({0.7f, 0.0f, 0.0f})};

TEST(ShotBook, RidingWithTheCarKeepsTheKeysWhereTheyAreAndCarriesThemFromThen)
{
    ShotBook book;
    book.AddKey(ViewAt({90, 40, 3}), 1.0f, kCarHere);
    book.AddKey(ViewAt({120, 60, 5}, 1.0f), 2.0f, kCarHere);
    book.menu.rideWithCar = 1;
    // Setting the menu field alone changes nothing; TakeMenuValues applies it and returns true
    // because the shot changed.
    ASSERT_TRUE(book.TakeMenuValues(kCarHere));
    ASSERT_TRUE(book.Current()->carRelative);
    const auto here = book.PoseAt(2.0f, kCarHere, {});
    ASSERT_TRUE(here);
    EXPECT_NEAR(Distance(here->position, {120, 60, 5}), 0.0f, 1e-3f) << "nothing moves at the moment it is switched";

    const CarFrame moved{{300.0f, 50.0f, 0.0f}, kCarHere.rotation};
    // The car moves by +200 in x and keeps its rotation, so the key recorded at (120, 60, 5) is
    // carried to (320, 60, 5), and the first key goes from (90, 40, 3) to (290, 40, 3).
    EXPECT_NEAR(Distance(book.PoseAt(2.0f, moved, {})->position, {320, 60, 5}), 0.0f, 1e-3f);
    std::vector<Vec3> keys;
    book.KeyPositions(moved, keys);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_NEAR(Distance(keys[0], {290, 40, 3}), 0.0f, 1e-3f);

    book.menu.rideWithCar = 0;
    ASSERT_TRUE(book.TakeMenuValues(moved));
    EXPECT_NEAR(Distance(book.PoseAt(2.0f, kCarHere, {})->position, {320, 60, 5}), 0.0f, 1e-3f)
        << "switched off, the keys stay where the car had carried them";
    EXPECT_FALSE(book.TakeMenuValues(moved)) << "nothing changed, nothing to write";
}

TEST(ShotBook, EditsActOnTheCurrentKeyAndAClearAsksFirst)
{
    ShotBook book;
    EXPECT_EQ(book.DeleteKey(), ShotEditResult::NoKey);
    // A time of a million seconds lies beyond what a shot can reach, so no key is added.
    EXPECT_EQ(book.AddKey(ViewAt({0, 0, 0}), 1e6f, kCarHere), ShotEditResult::OutOfReach);
    EXPECT_EQ(book.AddKey(ViewAt({0, 0, 0}), 1.0f, kCarHere), ShotEditResult::Added);
    EXPECT_EQ(book.AddKey(ViewAt({5, 0, 0}), 4.0f, kCarHere), ShotEditResult::Added);
    EXPECT_EQ(book.AddKey(ViewAt({3, 0, 0}), 2.0f, kCarHere), ShotEditResult::Added);
    EXPECT_EQ(book.CurrentKey(), 1u) << "the new key, in time order";
    EXPECT_EQ(book.menu.keyNumber, 2.0f);
    // 2.01 is close enough to the key at 2.0 to count as the same moment, so that key is replaced
    // and the count stays at three.
    EXPECT_EQ(book.AddKey(ViewAt({4, 0, 0}), 2.01f, kCarHere), ShotEditResult::Replaced);
    EXPECT_EQ(book.KeyCount(), 3u);

    EXPECT_EQ(book.MoveKey(kShotKeyStep), ShotEditResult::Moved);
    // The current key at 2.01 moved by kShotKeyStep must land at 2.51, which fixes the step at
    // half a second.
    EXPECT_FLOAT_EQ(book.menu.keyTime, 2.51f);
    const auto next = book.StepKey(+1, kCarHere);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->position.x, 5.0f);
    EXPECT_EQ(book.DeleteKey(), ShotEditResult::Deleted);
    EXPECT_EQ(book.CurrentKey(), 1u) << "the key before takes its place";

    // The first Clear only asks. Only a second Clear with no other call in between empties the
    // shot; the StepKey below makes it ask again.
    EXPECT_EQ(book.Clear(), ShotEditResult::ConfirmClear);
    EXPECT_EQ(book.KeyCount(), 2u);
    book.StepKey(-1, kCarHere);
    EXPECT_EQ(book.Clear(), ShotEditResult::ConfirmClear) << "anything in between asks again";
    EXPECT_EQ(book.Clear(), ShotEditResult::Cleared);
    EXPECT_EQ(book.KeyCount(), 0u);
}

TEST(ShotBook, SteppingPastTheLastShotOpensANewOneUpToTheLimit)
{
    // Only the first stored shot has a key. Stepping twice from shot 0 passes the empty second
    // shot and reaches the new place at index 2.
    std::vector<Shot> stored(2);
    stored[0].keys.push_back({1.0f, {}, {}, 60.0f});
    ShotBook book;
    book.Attach(&stored);
    EXPECT_EQ(book.KeyCount(), 1u);
    book.StepShot(+1);
    book.StepShot(+1);
    EXPECT_EQ(book.ShotIndex(), 2u);
    EXPECT_EQ(book.Current(), nullptr) << "a new shot exists once it has a key";
    book.menu.loop = 1;
    book.AddKey(ViewAt({}), 1.0f, kCarHere);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_TRUE(stored[2].style.loop) << "a new shot takes the choices shown";
    book.StepShot(+2);
    EXPECT_EQ(book.ShotIndex(), 0u) << "round past the new place";

    // With kShotLimit shots stored, stepping back from shot 0 wraps straight to the last stored
    // shot, because no new place is offered.
    stored.assign(kShotLimit, stored[0]);
    book.Attach(&stored);
    book.StepShot(-1);
    EXPECT_EQ(book.ShotIndex(), kShotLimit - 1) << "no new place once the book is full";
}

}  // namespace
}  // namespace orvo
