/*
 * Checks where the compass square sits on screen, how its sprite turns, and how a car's bearing
 * and distance are read off a camera. The numbers in the tests are traced by hand from 1920 by
 * 1080 pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/compass_geometry.h"

namespace orvo {
namespace {

constexpr float kPi = 3.14159265358979f;
// Offsets and size count in percent of the height: 26% of 1080 is 280.8, 70% is 756 and 18% is
// 194.4.
const platform::Rect kFullHd{0, 0, 1920, 1080};

TEST(CompassGeometryTest, PlacementCountsFromTheRightEdgeWhenMirrored)
{
    // Mirrored, centreX counts from the right edge: 1920 - 280.8 = 1639.2. Half the side is 97.2,
    // so the square's edges come out as 1542.0, 658.8, 1736.4 and 853.2, and these drop their
    // fractions to 1542, 658, 1736 and 853.
    const CompassGeometry g = PlaceCompass(kFullHd, true, 26.0f, 70.0f, 18.0f);
    EXPECT_NEAR(g.centreX, 1920.0f - 280.8f, 1e-3f);
    EXPECT_NEAR(g.centreY, 756.0f, 1e-3f);
    EXPECT_NEAR(g.side, 194.4f, 1e-3f);
    // The scale assumes a 512-pixel texture.
    EXPECT_NEAR(g.scale, 194.4f / 512.0f, 1e-6f);
    EXPECT_EQ(g.square.left, 1542);
    EXPECT_EQ(g.square.top, 658);
    EXPECT_EQ(g.square.right, 1736);
    EXPECT_EQ(g.square.bottom, 853);

    EXPECT_NEAR(PlaceCompass(kFullHd, false, 26.0f, 70.0f, 18.0f).centreX, 280.8f, 1e-3f);
    // A zero height gives a side of zero whatever the width.
    EXPECT_EQ(PlaceCompass({0, 0, 800, 0}, true, 26.0f, 70.0f, 18.0f).side, 0.0f);
}

TEST(CompassGeometryTest, SpriteTurnsAboutItsCentreClockwiseForPositiveAngles)
{
    const CompassGeometry g = PlaceCompass(kFullHd, true, 26.0f, 70.0f, 18.0f);
    const float r = 194.4f / 2.0f;
    struct Case {
        float angle;
        float tipX, tipY;  // where the texture's top-centre lands, from the centre
    };
    // Screen y grows downward, so angle 0 keeps the top-centre above the centre, and +pi/2 moves
    // it to the right, which is a clockwise turn.
    const Case cases[] = {{0.0f, 0.0f, -r}, {kPi / 2, r, 0.0f}, {-kPi / 2, -r, 0.0f}, {kPi, 0.0f, r}};
    for (const Case& c : cases) {
        const Transform4 t = CompassTransform(g, c.angle);
        // Texture point (256, 256) is the sprite's centre and must stay on the compass centre at
        // every angle.
        const auto centre = TransformPoint(t, 256.0f, 256.0f);
        const auto tip = TransformPoint(t, 256.0f, 0.0f);
        EXPECT_NEAR(centre[0], g.centreX, 1e-3f) << c.angle;
        EXPECT_NEAR(centre[1], g.centreY, 1e-3f) << c.angle;
        EXPECT_NEAR(tip[0] - g.centreX, c.tipX, 1e-2f) << c.angle;
        EXPECT_NEAR(tip[1] - g.centreY, c.tipY, 1e-2f) << c.angle;
    }
}

TEST(CompassGeometryTest, ReadingIsTheCarsBearingOffTheCamerasForwardRow)
{
    CameraView facingNorth;  // right +x, forward +y
    CameraView facingEast;
    facingEast.position = {10.0f, 20.0f, 5.0f};
    // Facing east: the right row is (0, -1, 0) and the forward row is (1, 0, 0).
    facingEast.rotation.rows = {Vec3{0, -1, 0}, Vec3{1, 0, 0}, Vec3{0, 0, 1}};
    struct Case {
        const CameraView* view;
        Vec3 car;
        float angle;
        double distance;
    };
    // The angle is positive to the camera's right. The distance is three-dimensional: (0, -4, 3)
    // gives 5. A car at the camera gives angle 0 and distance 0. For the east-facing camera, (10,
    // 17, 9) minus (10, 20, 5) is (0, -3, 4); that lies fully to the right, so the angle is pi/2
    // and the distance 5.
    const Case cases[] = {
        {&facingNorth, {0, 10, 0}, 0.0f, 10.0},       {&facingNorth, {5, 0, 0}, kPi / 2, 5.0},
        {&facingNorth, {-5, 0, 0}, -kPi / 2, 5.0},    {&facingNorth, {0, -4, 3}, kPi, 5.0},
        {&facingNorth, {0, 0, 0}, 0.0f, 0.0},         {&facingEast, {10, 17, 9}, kPi / 2, 5.0},
        {&facingEast, {13, 20, 5}, 0.0f, 3.0},
    };
    for (const Case& c : cases) {
        const CompassReading reading = ReadCompass(*c.view, c.car);
        EXPECT_NEAR(reading.angle, c.angle, 1e-5f) << c.car.x << ", " << c.car.y;
        EXPECT_NEAR(reading.distance, c.distance, 1e-5) << c.car.x << ", " << c.car.y;
    }
}

}  // namespace
}  // namespace orvo
