/*
 * Checks how CameraEngine turns its camera system on and off and moves between camera positions,
 * using the fixture's simulated host and stage. SetUp attaches RecordingEvents, so each test can
 * read back what the engine sent out: host camera requests, notices, menus, sound stops and
 * overlay toggles. A test picks a position by writing currentPosition and calling
 * SwitchToPosition, or by StepCamera and the toggles. Position and mode id differ where the list
 * order does; CameraIds gives the order 0, 1, 2, 3, 4, 6, 7, 5, 8, 9, so position 7 holds id 5.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

#include "camera/camera_modes.h"
#include "engine_fixture.h"
#include "host_contract/host_layout.h"
#include "recording_events.h"
#include "settings/text_catalogue.h"

namespace orvo {
namespace {


class SwitchingTest : public test::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine.SetEvents(&events);
    }

    // Besides recording, tests set fields on it such as tutorialStarts and demonstration to steer
    // the engine's choices.
    test::RecordingEvents events;
};

TEST_F(SwitchingTest, ComingBackToAModeRestoresItsEditedParameters)
{
    SwitchOn(3);
    engine.params.SetF(param::kOrbitRadius, 12.5f);
    engine.params.SetI(param::kShakeOn, 1);
    engine.params.SetF(param::kFollowerChannels + 4, 33.0f);
    // The whole block is copied, so the later memcmp checks every word, not just the three edited
    // ones.
    const CameraParams edited = engine.params;

    engine.currentPosition = 4;
    engine.SwitchToPosition(false, false);
    EXPECT_EQ(engine.Current()->id, 4);
    EXPECT_FLOAT_EQ(engine.params.F(param::kOrbitRadius), 0.0f) << "the chase camera's own block";

    engine.currentPosition = 3;
    engine.SwitchToPosition(false, false);
    // Coming back restores the edited block byte for byte, not the mode's defaults.
    EXPECT_EQ(std::memcmp(&engine.params, &edited, sizeof edited), 0);
}

struct StepCase {
    int from, delta, to;
};

TEST_F(SwitchingTest, SteppingWrapsAroundTheList)
{
    SwitchOn(0);
    // 9 + 1 wraps to 0 and 0 − 1 wraps to 9; the other two cases step inside the list.
    const StepCase cases[] = {{9, +1, 0}, {0, -1, 9}, {3, +1, 4}, {7, -1, 6}};
    for (const StepCase& c : cases) {
        engine.currentPosition = c.from;
        engine.StepCamera(c.delta);
        EXPECT_EQ(engine.currentPosition, c.to) << c.from << " + " << c.delta;
        EXPECT_EQ(engine.Current(), &engine.ModeAt(c.to));
    }
    const std::vector<int32_t> ids = engine.CameraIds();
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2, 3, 4, 6, 7, 5, 8, 9}));
}

TEST_F(SwitchingTest, SteppingOutsideTheStageModeOrIntoTheTutorialDoesNothing)
{
    // In game mode 1 the step is ignored: the system stays off and position 1 is kept.
    host.WriteGameMode(1);
    engine.StepCamera(1);
    EXPECT_FALSE(engine.cameraSystemOn);
    EXPECT_EQ(engine.currentPosition, 1);

    // In game mode 8, a tutorial that reports it is starting takes the step instead.
    host.WriteGameMode(8);
    events.tutorialStarts = true;
    engine.StepCamera(1);
    EXPECT_FALSE(engine.cameraSystemOn) << "the tour starts instead";

    events.tutorialStarts = false;
    engine.StepCamera(1);
    EXPECT_TRUE(engine.cameraSystemOn) << "the first step turns the system on";
    EXPECT_EQ(engine.currentPosition, 1) << "at the current position";
}

TEST_F(SwitchingTest, TurningOnTakesOverTheHostCameraAndOffHandsItBack)
{
    // The first toggle asks the host for camera 1. It places the view 6 units back along the car's
    // forward row and 2 units up, at the host's field of view.
    engine.ToggleCameraSystem(false);
    ASSERT_TRUE(engine.cameraSystemOn);
    EXPECT_EQ(events.hostCameras, std::vector<int32_t>{1});
    test::ExpectNearVec(engine.view.position, stage.PoseAt(0).position - stage.PoseAt(0).rotation.rows[1] * 6.0f + Vec3{0, 0, 2}, 1e-4f,
                        "continues the host's picture");
    EXPECT_FLOAT_EQ(engine.view.fieldOfView, sim::kHostFieldOfView);

    engine.ToggleCameraSystem(false);
    EXPECT_FALSE(engine.cameraSystemOn);
    // The host never reported a camera, so turning off asks for camera 1 again.
    EXPECT_EQ(events.hostCameras, (std::vector<int32_t>{1, 1})) << "the host never reported a camera: its first one";

    // Once the host has reported camera 4, turning off hands back 4.
    engine.lastHostCameraId = 4;
    engine.ToggleCameraSystem(false);
    engine.ToggleCameraSystem(false);
    EXPECT_EQ(events.hostCameras.back(), 4);

    engine.companionActive = true;
    engine.ToggleCameraSystem(false);
    const size_t calls = events.hostCameras.size();
    engine.ToggleCameraSystem(false);
    EXPECT_EQ(events.hostCameras.size(), calls) << "the companion keeps the picture unless the host shows camera 7";
}

TEST_F(SwitchingTest, CompanionTracksideOnlyTogglesItsOverlayElement)
{
    engine.companionActive = true;
    // Trackside with the companion active still turns automatic mode on.
    engine.ResetToTrackside();
    ASSERT_TRUE(engine.automaticMode);
    engine.ToggleCameraSystem(false);
    EXPECT_TRUE(engine.cameraSystemOn);
    // The toggle shows up as one overlay toggle.
    EXPECT_EQ(events.companionToggles, 1);
    engine.ToggleCameraSystem(true);
    EXPECT_FALSE(engine.cameraSystemOn) << "the host's request always turns it off";
}

TEST_F(SwitchingTest, SwitchAnnouncesTheModeAndSetsItsFlags)
{
    SwitchOn(0);
    struct Case {
        int position;
        bool automatic;
        int32_t steerable;
        float seconds;
    };
    // Position 3 keeps its notice up with FLT_MAX seconds; the others show it for 5 s. Positions 2
    // and 6 switch automatic mode on, while 0 and 3 are steerable.
    const Case cases[] = {{2, true, 0, 5.0f}, {3, false, 1, FLT_MAX}, {0, false, 1, 5.0f}, {6, true, 0, 5.0f}};
    for (const Case& c : cases) {
        const int stops = events.soundStops;
        engine.currentPosition = c.position;
        engine.SwitchToPosition(false, true);
        EXPECT_EQ(engine.automaticMode, c.automatic) << c.position;
        EXPECT_EQ(engine.steerable, c.steerable) << c.position;
        ASSERT_FALSE(events.notices.empty());
        EXPECT_NE(events.notices.back().text.find(engine.Current()->name), std::string::npos);
        EXPECT_EQ(events.notices.back().seconds, c.seconds) << c.position;
        // The menu event carries the mode id, and each switch stops sounds exactly once.
        EXPECT_EQ(events.menus.back(), engine.Current()->id);
        EXPECT_EQ(events.soundStops, stops + 1);
    }
    // With compassOnPath set, switching to position 8 turns the compass on.
    LiveSettings().compassOnPath = 1;
    engine.currentPosition = 8;
    engine.SwitchToPosition(false, false);
    EXPECT_TRUE(events.compass);
}

TEST_F(SwitchingTest, OutsideTheStageModeAnUnforcedSwitchGoesToTheFreeCamera)
{
    SwitchOn(3);
    host.WriteGameMode(1);
    engine.currentPosition = 4;
    engine.SwitchToPosition(false, false);
    // Outside the stage mode, an unforced switch to position 4 ends on id 0.
    EXPECT_EQ(engine.Current()->id, 0);
}

TEST_F(SwitchingTest, HostResetReturnsToTheFreeCameraAndLeavesEveryMode)
{
    SwitchOn(3);
    engine.currentPosition = 7;
    engine.SwitchToPosition(false, false);
    engine.ResetToFirstCamera();
    EXPECT_EQ(engine.currentPosition, 0);
    EXPECT_EQ(engine.Current()->id, 0);
    for (int i = 0; i < engine.CameraCount(); ++i) {
        const CameraMode& mode = engine.ModeAt(i);
        if (mode.id == 2 || mode.id == 4 || mode.id == 6 || mode.id == 7 || mode.id == 8) continue;  // no leave slot
        EXPECT_FALSE(mode.wasEntered) << mode.name;
    }
    // The reset also clears the mark on position 7's mode.
    EXPECT_FALSE(engine.ModeAt(7).mark);
}

TEST_F(SwitchingTest, TracksideResetAndFreeCameraToggle)
{
    engine.ResetToTrackside();
    EXPECT_TRUE(engine.cameraSystemOn);
    EXPECT_TRUE(engine.automaticMode);
    EXPECT_EQ(engine.Current()->id, 2);
    // Trackside starts with no scene chosen.
    EXPECT_EQ(engine.scenes.currentIndex, -1);

    // The {key} placeholder in the catalogue text is replaced by the key that hands the view back.
    LoadTextCatalogueText("[Notices]\nfreeCameraOn = \"on; {key} for the game\"\nfreeCameraOff = \"off\"\n");
    engine.ToggleFreeCamera();
    EXPECT_EQ(engine.Current()->id, 0);
    EXPECT_EQ(engine.frameState, frame_state::kFreeCamera);
    EXPECT_EQ(events.notices.back().text, "on; F7 for the game") << "names what gives the view back";
    engine.ToggleFreeCamera();
    EXPECT_FALSE(engine.cameraSystemOn);
    // Toggling off leaves the free camera with wasEntered cleared, and the notice lasts 5 s.
    EXPECT_FALSE(engine.ModeAt(0).wasEntered);
    EXPECT_EQ(events.notices.back().text, "off");
    EXPECT_EQ(events.notices.back().seconds, 5.0f);

    events.demonstration = true;
    engine.ToggleFreeCamera();
    EXPECT_FALSE(engine.cameraSystemOn) << "not during the demonstration";
}

TEST_F(SwitchingTest, PlacementsNearTheCarAndAheadOnTheTrack)
{
    SwitchOn(0);
    RunUntil(10.0, 30.0);
    const Vec3 anchor = engine.hostView.anchor;

    // Placement 0 puts the camera at the car anchor plus (4.5, 5.5, 1.25) with a 45° field of
    // view, aimed at the anchor.
    engine.PlaceFreeCamera(0);
    test::ExpectNearVec(engine.view.position, anchor + Vec3{4.5f, 5.5f, 1.25f}, 1e-4f);
    EXPECT_FLOAT_EQ(engine.view.fieldOfView, 45.0f);
    test::ExpectNearVec(engine.view.rotation.rows[1], Normalize(anchor - engine.view.position), 1e-4f, "aimed at the car");

    engine.PlaceFreeCamera(2);
    // Placement 2 takes the road point 100 m beyond the distance covered at 10 s, raised to the
    // car-centre height plus 2.
    const float ahead = stage.Speed().DistanceAt(10.0) + 100.0f;
    const sim::RoadPoint road = stage.Road().At(ahead);
    test::ExpectNearVec(engine.view.position, road.position + Vec3{0, 0, sim::kCarCentreHeight + 2.0f}, 0.05f);
    test::ExpectNearVec(engine.view.rotation.rows[1], Normalize(anchor - engine.view.position), 1e-4f);

    engine.ToggleAutomaticMode();  // the free camera is never automatic
    engine.currentPosition = 3;
    engine.SwitchToPosition(false, false);
    // After switching to the orbit at position 3, this second toggle is what turns automatic mode
    // on.
    engine.ToggleAutomaticMode();
    ASSERT_TRUE(engine.automaticMode);
    engine.PlaceFreeCamera(0);
    EXPECT_FLOAT_EQ(engine.view.fieldOfView, 50.0f) << "not while the orbit runs by itself";
}

TEST_F(SwitchingTest, ModeActivationSetsTheHostOptionFlags)
{
    SwitchOn(6);
    // Entering position 6 sets both the engine's flag and the host's option byte; switching to 4
    // clears both.
    EXPECT_EQ(engine.HostOptionWordFlag(), 1);
    EXPECT_EQ(host.Read<uint8_t>(host.Objects().optionObject + host_layout::kOptionByte), 1);
    engine.currentPosition = 4;
    engine.SwitchToPosition(false, false);
    EXPECT_EQ(engine.HostOptionWordFlag(), 0);
    EXPECT_EQ(host.Read<uint8_t>(host.Objects().optionObject + host_layout::kOptionByte), 0);
}

TEST_F(SwitchingTest, TheFreeCameraStartsWithTheSettingsLensAndComesBackToIt)
{
    // The free camera starts at the setting's field of view, and an off/on cycle goes back to it
    // after a zoom.
    LiveSettings().globalFieldOfView = 90.0f;
    engine.ToggleFreeCamera();
    ASSERT_EQ(engine.Current()->id, 0);
    EXPECT_FLOAT_EQ(engine.view.fieldOfView, 90.0f);
    engine.view.fieldOfView = 30.0f;  // zoomed in while flying

    engine.ToggleFreeCamera();  // off, and on again: the lens is the setting's
    engine.ToggleFreeCamera();
    EXPECT_FLOAT_EQ(engine.view.fieldOfView, 90.0f);

    // A view kept on leaving keeps its own lens; a new run starts from the setting again.
    LiveSettings().keepFreeCameraView = 1;
    engine.view.fieldOfView = 30.0f;
    engine.currentPosition = 3;
    engine.SwitchToPosition(false, false);
    engine.currentPosition = 0;
    engine.SwitchToPosition(false, false);
    EXPECT_FLOAT_EQ(engine.view.fieldOfView, 30.0f);
    engine.ResetToFirstCamera();
    engine.currentPosition = 0;
    engine.SwitchToPosition(false, false);
    EXPECT_FLOAT_EQ(engine.view.fieldOfView, 90.0f);
}

}  // namespace
}  // namespace orvo
