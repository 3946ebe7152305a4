/*
 * Tests the conversions between yaw, pitch and roll angles (x, y, z of a Vec3) and a Rotation made
 * of three unit rows: right, forward and up. The cases pin down the sign conventions, including
 * positive yaw turning right, positive pitch tipping the nose down and positive roll banking
 * right. They also check the pitch-straight-down case, the LookAt fallback, angle wrapping and
 * interpolation, Smoothstep, and the local/world basis changes, each checked against its inverse.
 */
#include <gtest/gtest.h>

#include "support/geometry.h"

namespace orvo {
namespace {

// Compares each component separately; the default tolerance of 1e-5 absorbs rounding from the
// trigonometry.
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Geometry, ZeroAnglesAreTheIdentity)
{
    const Rotation r = RotationFromAngles({});
    ExpectNear(r.rows[0], {1, 0, 0});
    ExpectNear(r.rows[1], {0, 1, 0});
    ExpectNear(r.rows[2], {0, 0, 1});
}

struct AngleCase {
    Vec3 angles;
    Vec3 forward;
};

TEST(Geometry, AnglesTurnTheForwardRowAsDocumented)
{
    // For example, a pitch of pi/4 gives the forward row (0, 0.707, -0.707): it keeps its y part
    // and gains a negative z, so the nose points down.
    const AngleCase cases[] = {
        {{kPi / 2, 0, 0}, {1, 0, 0}},  // positive yaw turns right
        {{-kPi / 2, 0, 0}, {-1, 0, 0}},
        {{0, kPi / 4, 0}, {0, 0.70710677f, -0.70710677f}},  // positive pitch tips the nose down
        {{0, 0, 0.5f}, {0, 1, 0}},  // roll keeps the forward row
    };
    for (const AngleCase& c : cases) ExpectNear(RotationFromAngles(c.angles).rows[1], c.forward);
}

TEST(Geometry, RowsStayRightHandedAndRoundTrip)
{
    const Vec3 cases[] = {{0.3f, -0.4f, 0.2f}, {-2.9f, 1.2f, -0.7f}, {3.0f, 0.0f, 1.5f}};
    for (const Vec3 a : cases) {
        const Rotation r = RotationFromAngles(a);
        // The cross product of right and forward must equal the up row, which makes the basis
        // right-handed. All of these cases keep pitch inside plus or minus pi/2 and yaw inside the
        // wrapped range, so the angles read back uniquely.
        ExpectNear(Cross(r.rows[0], r.rows[1]), r.rows[2]);
        EXPECT_NEAR(Length(r.rows[0]), 1.0f, 1e-5f);
        ExpectNear(AnglesFromRotation(r), a);
    }
    // Positive roll banks to the right.
    EXPECT_LT(RotationFromAngles({0, 0, 0.3f}).rows[0].z, 0.0f);
    // Straight down the yaw is read from the up row.
    const Vec3 down = AnglesFromRotation(RotationFromAngles({0.6f, kPi / 2, 0.0f}));
    // At a pitch of pi/2 the forward row points straight down and carries no yaw, so the yaw of
    // 0.6 has to be recovered from the up row; this is only good to 1e-3.
    EXPECT_NEAR(down.x, 0.6f, 1e-3f);
    EXPECT_NEAR(down.y, kPi / 2, 1e-3f);
}

TEST(Geometry, LookAtFacesTheTargetAndKeepsTheFallbackWhenCoincident)
{
    // The target lies (0, 10, 10) from the eye, so the forward row is that offset normalised. With
    // roll 0 the right row has no z part.
    const Rotation r = LookAt({1, 1, 1}, {1, 11, 11}, 0.0f, Rotation{});
    ExpectNear(r.rows[1], Normalize({0, 10, 10}));
    EXPECT_NEAR(r.rows[0].z, 0.0f, 1e-6f) << "roll 0 keeps the right row level";
    const Rotation fallback = RotationFromAngles({1, 0, 0});
    // When the eye equals the target there is no direction to face, so the fallback's forward row
    // is kept.
    ExpectNear(LookAt({2, 2, 2}, {2, 2, 2}, 0.0f, fallback).rows[1], fallback.rows[1]);
}

struct WrapCase {
    float in, out;
};

TEST(Geometry, WrapAngleIntoHalfOpenRange)
{
    // WrapAngle maps into (-pi, pi]. Both -pi and 3pi come out as pi, and -4 becomes -4 + 2pi,
    // about 2.28.
    const WrapCase cases[] = {{0, 0}, {kPi, kPi}, {-kPi, kPi}, {3 * kPi, kPi}, {kTwoPi + 0.5f, 0.5f}, {-4.0f, -4.0f + kTwoPi}};
    for (const WrapCase& c : cases) EXPECT_NEAR(WrapAngle(c.in), c.out, 1e-5f) << c.in;
}

TEST(Geometry, LerpAngleTakesTheShorterWayRound)
{
    // Going directly from 3.1 to -3.1 spans 6.2, but across the plus-or-minus-pi seam it is only
    // about 0.083, so the halfway point lands on plus or minus pi.
    const float mid = LerpAngle(3.1f, -3.1f, 0.5f);
    EXPECT_NEAR(std::fabs(mid), kPi, 1e-5f) << "through +-pi, not through 0";
    EXPECT_NEAR(LerpAngle(0.2f, 0.6f, 0.5f), 0.4f, 1e-6f);
}

TEST(Geometry, SmoothstepClampsAndEases)
{
    EXPECT_EQ(Smoothstep(-1.0f), 0.0f);
    EXPECT_EQ(Smoothstep(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Smoothstep(0.5f), 0.5f);
    // These values match 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Inputs outside [0,
    // 1] are clamped.
    EXPECT_FLOAT_EQ(Smoothstep(0.25f), 0.15625f);
}

TEST(Geometry, TurnLocallyAndBasisChangesInvertEachOther)
{
    const Rotation base = RotationFromAngles({0.7f, 0.1f, 0.0f});
    // The pitch of 0.2 is applied in the base's own frame. With zero roll it simply adds to the
    // base pitch, giving 0.3, and the yaw stays 0.7.
    const Rotation turned = TurnLocally(base, {0.0f, 0.2f, 0.0f});
    ExpectNear(AnglesFromRotation(turned), {0.7f, 0.3f, 0.0f});
    EXPECT_NEAR(Heading(base), 0.7f, 1e-6f);
    const Rotation other = RotationFromAngles({-1.0f, 0.4f, 0.2f});
    // RotationToLocal followed by RotationToWorld, and WorldToLocal followed by LocalToWorld about
    // the origin (1, 2, 3), must each return their input.
    const Rotation back = RotationToWorld(base, RotationToLocal(base, other));
    for (int i = 0; i < 3; ++i) ExpectNear(back.rows[i], other.rows[i]);
    const Vec3 p{3, -2, 5};
    ExpectNear(LocalToWorld(base, {1, 2, 3}, WorldToLocal(base, {1, 2, 3}, p)), p);
}

}  // namespace
}  // namespace orvo
