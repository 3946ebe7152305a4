#include <gtest/gtest.h>

#include "support/geometry.h"
#include "camera/lens_projection.h"

namespace orvo {
namespace {

// Looking along +y from the origin, 90 degrees of vertical view on a 200 x 100 screen: a point
// one metre ahead lands one half-height above the centre for each metre it stands up.
Lens Square()
{
    Lens lens;
    lens.fieldOfView = 90.0f;
    lens.width = 200.0f;
    lens.height = 100.0f;
    return lens;
}

void ExpectAt(std::optional<ScreenPoint> p, float x, float y)
{
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, x, 1e-3f);
    EXPECT_NEAR(p->y, y, 1e-3f);
}

TEST(LensProjection, PointsLandWhereTheHostsProjectionPutsThem)
{
    const Lens lens = Square();
    ExpectAt(ProjectPoint(lens, {0, 10, 0}), 100, 50);
    ExpectAt(ProjectPoint(lens, {0, 1, 1}), 100, 0);      // top edge
    ExpectAt(ProjectPoint(lens, {2, 1, 0}), 200, 50);     // right edge: the aspect widens the view
    ExpectAt(ProjectPoint(lens, {-2, 2, -1}), 50, 75);
    // The lens turned right by a quarter: +x is now straight ahead.
    Lens turned = lens;
    turned.rotation = RotationFromAngles({kPi / 2, 0, 0});
    ExpectAt(ProjectPoint(turned, {5, 0, 0}), 100, 50);
    EXPECT_FALSE(ProjectPoint(lens, {0, -5, 0})) << "behind";
    EXPECT_FALSE(ProjectPoint(lens, {0, 0.1f, 0})) << "before the near plane";
    EXPECT_FALSE(ProjectPoint(Lens{}, {0, 10, 0})) << "no screen";
}

TEST(LensProjection, LinesAreCutAtTheNearPlane)
{
    const Lens lens = Square();
    const auto whole = ProjectSegment(lens, {-1, 2, 0}, {1, 2, 0});
    ASSERT_TRUE(whole);
    EXPECT_NEAR(whole->from.x, 75.0f, 1e-3f);
    EXPECT_NEAR(whole->to.x, 125.0f, 1e-3f);
    EXPECT_FALSE(ProjectSegment(lens, {0, -1, 0}, {3, -2, 1})) << "all behind";
    // From in front to behind: the near end stays, the far end is cut where the line meets the
    // plane, which lies off to the side on the screen, never mirrored to the other side.
    const auto cut = ProjectSegment(lens, {1, 2, 0}, {1, -2, 0});
    ASSERT_TRUE(cut);
    EXPECT_NEAR(cut->from.x, 125.0f, 1e-3f);
    EXPECT_GT(cut->to.x, 200.0f);
    EXPECT_NEAR(cut->to.y, 50.0f, 1e-3f);
}

}  // namespace
}  // namespace orvo
