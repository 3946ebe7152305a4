/*
 * Checks mouse-driven behaviour across the controller kinds: right-drag look with the cursor
 * hidden and put back, inverted look, left-drag panning, wheel travel and how modifiers take the
 * wheel, roll and zoom on held modifiers, field-of-view limits under random input, controller
 * choice by kind, and the conversions between angles and rotations. A held modifier needs one
 * frame of its own before the wheel acts on it, so the tests press, run a frame, then turn the
 * wheel. The fake platform records cursor show calls and moves, which the capture checks read.
 */
#include "free_cam_fixture.h"

#include <cmath>
#include <random>

#include "camera/free_cam_flight.h"
#include "camera/free_cam_gamepad.h"
#include "camera/free_cam_math.h"

namespace orvo {
namespace {

using test::FreeCamTest;

TEST_F(FreeCamTest, RightDragLooksAndPutsTheCursorBack)
{
    Make(kMouseFlight);
    fake::Input().cursor = {300, 200};
    input.rightButton = 1;
    Frame();
    // Starting the drag hides the cursor once and keeps the point where the drag began.
    EXPECT_EQ(fake::Input().showCursorCalls, std::vector<bool>{false});
    for (int i = 0; i < 30; ++i) {
        // The system cursor drifts during the drag, but the cursor goes back to the drag's start,
        // not to this point.
        fake::Input().cursor = {310 + i, 190};  // the system still moves it
        Mouse(10, 4);
        Frame();
    }
    const Vec3& forward = view.rotation.rows[1];
    EXPECT_GT(forward.x, 0.05f) << "moving right turns right";
    EXPECT_LT(forward.z, -0.01f) << "moving down looks down";
    // Row 0's z component stays zero, so looking around adds no roll.
    EXPECT_NEAR(view.rotation.rows[0].z, 0.0f, 1e-5f) << "no roll appears";

    input.rightButton = 0;
    Frame();
    ASSERT_FALSE(fake::Input().cursorMoves.empty());
    EXPECT_EQ(fake::Input().cursorMoves.back().x, 300);
    EXPECT_EQ(fake::Input().cursorMoves.back().y, 200);
    // Releasing the button moves the cursor back to (300, 200) and shows it again.
    EXPECT_EQ(fake::Input().showCursorCalls, (std::vector<bool>{false, true}));
}

TEST_F(FreeCamTest, InvertedLookTurnsTheOtherWay)
{
    // With Y inverted, moving the mouse down looks up, so the forward row's z turns positive.
    settings.mouseInvertY = 1;
    Make(kKeyboardFlight);
    input.rightButton = 1;
    Frame();
    for (int i = 0; i < 30; ++i) {
        Mouse(0, 10);
        Frame();
    }
    EXPECT_GT(view.rotation.rows[1].z, 0.01f);
}

TEST_F(FreeCamTest, LeftDragPansAgainstTheMouse)
{
    Make(kMouseFlight);
    input.leftButton = 1;
    for (int i = 0; i < 20; ++i) {
        Mouse(10, 10);
        Frame();
    }
    EXPECT_LT(view.position.x, -0.5f) << "dragging right moves the camera left";
    // Dragging down raises the camera.
    EXPECT_GT(view.position.z, 0.5f) << "natural vertical pan";
    input.leftButton = 0;
    Frame();
    // The pan drag also hides the cursor and shows it again on release.
    EXPECT_EQ(fake::Input().showCursorCalls, (std::vector<bool>{false, true}));
}

TEST_F(FreeCamTest, WheelTravelStepsForwardUnlessCtrlOrRollHold)
{
    struct Case {
        std::vector<uint32_t> held;
        float expected;
    };
    const Case cases[] = {
        {{}, 0.6f},  // 120 × 0.005
        {{vk::kShift}, 6.0f},
        {{vk::kControl}, 0.0f},
        {{'R'}, 0.0f},
    };
    for (const Case& c : cases) {
        Make(kMouseFlight);
        // The view persists across cases, because Make only replaces the controller, so it is
        // reset here.
        view = CameraView{};
        for (uint32_t k : c.held) Press(k);
        // This frame lets the held modifiers register before the wheel turns.
        Frame();
        Wheel(1);
        Frame();
        EXPECT_NEAR(view.position.y, c.expected, 1e-5f);
        Frame();
        // The notch moves the view once; the next frame, with no wheel, adds nothing.
        EXPECT_NEAR(view.position.y, c.expected, 1e-5f) << "a step, not a speed";
        for (uint32_t k : c.held) Release(k);
    }
}

TEST_F(FreeCamTest, WheelTravelWithInertiaCoasts)
{
    Make(kMouseFlight, 1);
    Wheel(-1);
    Frame(0.5f);
    // With inertia, one notch back becomes a speed of -1.2 m/s, and 0.5 s of it travels -0.6 m.
    EXPECT_NEAR(controller->forwardSpeed, -1.2f, 1e-5f);
    EXPECT_NEAR(view.position.y, -0.6f, 1e-5f);
    Wheel(3);
    Frame(0.5f);
    // Three notches the other way bring the speed to zero and stop there without reversing.
    EXPECT_EQ(controller->forwardSpeed, 0.0f) << "turning back brakes without reversing";
}

TEST_F(FreeCamTest, RollTurnsWithTheModifierAfterItsFirstFrame)
{
    Make(kKeyboardFlight);
    Press('R');
    Wheel(2);
    Frame();
    // On the first frame with R held the wheel does not roll.
    EXPECT_NEAR(free_cam::CurrentAngles(view).z, 0.0f, 1e-6f);
    Wheel(2);
    Frame();
    // Two notches on a later frame roll 0.12 rad, which is 0.06 per notch.
    EXPECT_NEAR(free_cam::CurrentAngles(view).z, 0.12f, 1e-5f);
}

TEST_F(FreeCamTest, CtrlShiftWheelSetsTheZoomValue)
{
    Make(kMouseFlight);
    Press(vk::kControl);
    Press(vk::kShift);
    Wheel(1);
    Frame();
    EXPECT_FLOAT_EQ(view.baseZoom, 1.0f) << "the first frame of the hold counts nothing";
    Wheel(1);
    Frame();
    // One notch adds 0.06 to the zoom value.
    EXPECT_FLOAT_EQ(view.baseZoom, 1.06f);
    EXPECT_TRUE(controller->zoomed);
    Wheel(-1000);
    Frame();
    // A huge backward turn stops at the lower zoom value of 0.01.
    EXPECT_FLOAT_EQ(view.baseZoom, 0.01f);
}

TEST_F(FreeCamTest, CtrlWheelZoomsTheFieldOfViewTowardATarget)
{
    Make(kMouseFlight);
    Press(vk::kControl);
    Frame();
    Wheel(1);
    Frame();
    EXPECT_LT(view.fieldOfView, 75.0f) << "wheel away narrows the view";
    EXPECT_TRUE(controller->zoomed);
    Frame();
    // `zoomed` is set only in the frame that had wheel input.
    EXPECT_FALSE(controller->zoomed);
    for (int i = 0; i < 600; ++i) Frame();
    // 600 frames at 60 Hz (10 s) with Ctrl held carry the field of view to its 0.5-degree target.
    EXPECT_NEAR(view.fieldOfView, 0.5f, 1e-3f) << "a held Ctrl keeps zooming after one notch";
}

TEST_F(FreeCamTest, PlainWheelZoomsOnlyForTheKeyboardControllerWithInertia)
{
    // Only the keyboard controller with inertia narrows the view on a plain wheel turn.
    for (auto [kind, inertia, zooms] : {std::tuple{kKeyboardFlight, 1, true}, std::tuple{kKeyboardFlight, 0, false},
                                        std::tuple{kMouseFlight, 1, false}}) {
        Make(kind, inertia);
        view = CameraView{};
        Frame();
        Wheel(1);
        Frame();
        EXPECT_EQ(view.fieldOfView < 75.0f, zooms) << kind << " " << inertia;
    }
}

TEST_F(FreeCamTest, TheFieldOfViewStaysInItsRangeWhateverTheWheelDoes)
{
    // A fixed seed makes every run of this random test repeat the same input.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> wheel(-2400, 2400), coin(0, 3), kind(0, 2);
    std::uniform_real_distribution<float> dt(0.0f, 0.6f), fov(0.5f, 180.0f);
    for (int run = 0; run < 40; ++run) {
        // The controller kind is random, and `coin & 1` turns inertia on or off; held keys and pad
        // buttons carry over from the previous run.
        Make(kind(random), coin(random) & 1);
        view.fieldOfView = fov(random);
        for (int frame = 0; frame < 400; ++frame) {
            for (uint32_t key : {vk::kControl, vk::kShift, uint32_t('R')}) {
                if (coin(random) == 0) input.dispatcher.IsDown(key) ? Release(key) : Press(key);
            }
            input.wheelAccumulated = coin(random) ? wheel(random) : 0;
            input.gamepad.y = coin(random) == 0;
            input.gamepad.x = coin(random) == 0;
            // Random resets check that Reset cannot push the field of view out of range either.
            if (coin(random) == 0) controller->Reset();
            Frame(dt(random));
            ASSERT_GE(view.fieldOfView, 0.5f) << run << " " << frame;
            // In every frame the field of view stays within 0.5 to 180 degrees.
            ASSERT_LE(view.fieldOfView, 180.0f) << run << " " << frame;
        }
    }
}

TEST_F(FreeCamTest, ControllersByKindWithTheInertiaSetting)
{
    struct Case {
        int32_t kind;
        int32_t inertiaSetting;
        int32_t inertia;
        bool mouse, keyboard, pad;
    };
    // Kinds 0, 1 and 2 give the mouse, keyboard and pad controllers, and out-of-range kinds 7 and
    // -1 give the keyboard one. An inertia setting of 2 gives inertia 0.
    const Case cases[] = {
        {0, 1, 1, true, false, false}, {1, 0, 0, false, true, false}, {2, 1, 1, false, false, true},
        {7, 2, 0, false, true, false}, {-1, 1, 1, false, true, false},
    };
    for (const Case& c : cases) {
        Make(c.kind, c.inertiaSetting);
        EXPECT_EQ(dynamic_cast<MouseFlightController*>(controller.get()) != nullptr, c.mouse) << c.kind;
        EXPECT_EQ(dynamic_cast<KeyboardFlightController*>(controller.get()) != nullptr, c.keyboard) << c.kind;
        EXPECT_EQ(dynamic_cast<GamepadFlightController*>(controller.get()) != nullptr, c.pad) << c.kind;
        EXPECT_EQ(controller->inertia, c.inertia) << c.kind;
        // Mouse and keyboard controllers start with a reset pending; the pad controller does not.
        EXPECT_EQ(controller->resetPending, !c.pad) << "started with a reset";
    }
}

TEST(FreeCamAngles, RotationsFromAnglesAreProperAndReadBack)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(-3.1f, 3.1f), pitch(-1.5707963f, 1.5707963f);
    for (int i = 0; i < 500; ++i) {
        // Every 50th sample puts the pitch exactly at π/2 to cover that edge.
        const Vec3 a{angle(random), i % 50 == 0 ? 1.5707963f : pitch(random), angle(random)};
        const Rotation r = RotationFromAngles(a);
        for (const Vec3& row : r.rows) EXPECT_NEAR(Length(row), 1.0f, 1e-5f);
        const Vec3& x = r.rows[0];
        const Vec3& y = r.rows[1];
        // The third row must equal the cross product of the first two, which means the rotation is
        // proper and not a reflection.
        const Vec3 cross{x.y * y.z - x.z * y.y, x.z * y.x - x.x * y.z, x.x * y.y - x.y * y.x};
        EXPECT_NEAR(cross.x, r.rows[2].x, 1e-5f);
        EXPECT_NEAR(cross.y, r.rows[2].y, 1e-5f);
        EXPECT_NEAR(cross.z, r.rows[2].z, 1e-5f);
        // The round trip through angles is checked on the rotation matrices, not on the angle
        // triples.
        const Rotation back = RotationFromAngles(AnglesFromRotation(r));
        for (int row = 0; row < 3; ++row) {
            EXPECT_NEAR(back.rows[row].x, r.rows[row].x, 2e-3f) << i;
            EXPECT_NEAR(back.rows[row].y, r.rows[row].y, 2e-3f) << i;
            EXPECT_NEAR(back.rows[row].z, r.rows[row].z, 2e-3f) << i;
        }
    }
    // Zero angles give the identity rotation.
    const Rotation identity = RotationFromAngles({});
    EXPECT_FLOAT_EQ(identity.rows[0].x, 1.0f);
    EXPECT_FLOAT_EQ(identity.rows[1].y, 1.0f);
    EXPECT_FLOAT_EQ(identity.rows[2].z, 1.0f);
}

}  // namespace
}  // namespace orvo
