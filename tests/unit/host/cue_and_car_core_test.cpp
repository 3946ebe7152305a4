// OrvoCore's share of the sound cues and the car record: game modes and frames drive them.
#include <gtest/gtest.h>

#include <filesystem>

#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "host/plugin_paths.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_sound.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "support/folders.h"
#include "test_support.h"

namespace orvo {
namespace {

// Each test resets the fake system and sound, resolves host pointers against the sim host's base,
// and writes three small files that RegisterCues picks up from the sounds folder.
class CueAndCarCoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSystem();
        fake::ResetSound();
        fake::System().mainModuleBase = host.Base();
        Host() = HostPointers{};
        ResolveHostPointers();
        LiveSettings() = DefaultSettings();
        for (const char* name : {"heli1.wav", "heli2.wav", "crowd1.wav"}) test::WriteText(sounds.File(name), "RIFF");
        core.soundCues.RegisterCues(sounds.Path());
        core.initialised = true;
    }

    // The core is told of the change only after the write, so it sees the new mode.
    void Store(int32_t mode)
    {
        host.WriteGameMode(mode);
        core.OnGameModeStored();
    }

    test::TempFolder sounds;
    sim::SimHost host;
    OrvoCore core;
};

TEST_F(CueAndCarCoreTest, PauseSilencesTheCueAndTheRunResumesIt)
{
    Store(8);
    core.soundCues.Select(1);
    core.soundCues.Toggle();
    core.FrameUpdate();
    EXPECT_EQ(fake::Sound().PlayCount(), 1u);

    // In mode 2 the sound is stopped exactly once over two frames, yet the cue still counts as
    // playing, so returning to mode 8 plays it again and PlayCount reaches 2.
    Store(2);
    core.FrameUpdate();
    core.FrameUpdate();
    EXPECT_EQ(fake::Sound().looping, "");
    EXPECT_EQ(fake::Sound().StopCount(), 1u);
    EXPECT_TRUE(core.soundCues.IsPlaying());

    Store(8);
    core.FrameUpdate();
    EXPECT_EQ(fake::Sound().looping, JoinPath(sounds.Path(), "heli2.wav"));
    EXPECT_EQ(fake::Sound().PlayCount(), 2u);
}

TEST_F(CueAndCarCoreTest, LeavingTheRunSwitchesTheCueOff)
{
    // Mode 10 switches the cue off entirely, unlike the pause above, so a later run does not
    // restart it.
    Store(1);
    core.soundCues.Toggle();
    Store(10);
    EXPECT_FALSE(core.soundCues.IsPlaying());
    EXPECT_EQ(fake::Sound().looping, "");
    Store(1);
    core.FrameUpdate();
    EXPECT_EQ(fake::Sound().looping, "") << "a cue switched off stays off in the next run";
}

TEST_F(CueAndCarCoreTest, StageLoadReadsTheRecordOfTheHostsCar)
{
    // Cars.ini maps section Car07 to the car file, and car index 7 is written before Store(10).
    // The files are removed right after Store, so the record must already have been read during
    // that call.
    const std::string cars = JoinPath(EnsurePaths().hostFolder, "Cars");
    std::filesystem::create_directories(cars);
    test::WriteText(JoinPath(cars, "Cars.ini"), "[Car07]\nIniFile=Cars\\unit_test_car.ini\n");
    test::WriteText(JoinPath(cars, "unit_test_car.ini"),
                    "[View]\nAnchorOffsets=0,1,-2\nTargetOffsets=0,0.5,2\nBonnetFovRads=1\nDriverFovRads=0.5\n");
    host.Write<int32_t>(host.Objects().gameModeBlock + host_layout::kCarIndex, 7);
    Store(10);
    std::filesystem::remove_all(cars);
    EXPECT_EQ(core.camera.carRecord.complete, 1);
    // AnchorOffsets=0,1,-2 gives y = -2 and z = 1: the third value lands in y and the second in z.
    EXPECT_FLOAT_EQ(core.camera.carRecord.offsetA.y, -2.0f);
    EXPECT_FLOAT_EQ(core.camera.carRecord.offsetA.z, 1.0f);
    EXPECT_FLOAT_EQ(core.camera.hostView.offsetA.y, -2.0f) << "the anchor the camera modes use";
    EXPECT_FLOAT_EQ(core.camera.hostView.offsetB.y, 2.0f);

    // Index 8 has no section, and the files are gone anyway, so complete drops back to 0.
    host.Write<int32_t>(host.Objects().gameModeBlock + host_layout::kCarIndex, 8);
    Store(10);
    EXPECT_EQ(core.camera.carRecord.complete, 0) << "the next stage's car starts from the defaults";
}

}  // namespace
}  // namespace orvo

namespace orvo {
namespace {

// Only modes 8 and 2 with the camera system on and manual control flip the compass; mode 1, the
// system off, or automatic mode leave it hidden. enabledForCamera stays true in every case.
TEST_F(CueAndCarCoreTest, CarCompassCommandOnlyWhileThePluginsCameraRunsByHand)
{
    core.ConnectCompassActions();
    struct Case {
        int32_t gameMode;
        bool cameraSystemOn;
        bool automaticMode;
        bool flips;
    };
    const Case cases[] = {
        {8, true, false, true}, {2, true, false, true}, {1, true, false, false},
        {8, false, false, false}, {8, true, true, false},
    };
    for (const Case& c : cases) {
        host.WriteGameMode(c.gameMode);
        core.cameraSystemOn = c.cameraSystemOn;
        core.automaticMode = c.automaticMode;
        CompassOverlay& compass = core.overlay.compass;
        compass.visible = false;
        compass.enabledForCamera = true;
        core.hotkeyActions.Run(Operation::ToggleCarCompass);
        EXPECT_EQ(compass.visible, c.flips) << c.gameMode;
        EXPECT_EQ(compass.enabledForCamera, true) << "both flags follow the first when it flips";
    }
}

}  // namespace
}  // namespace orvo

namespace orvo {
namespace {

TEST_F(CueAndCarCoreTest, CameraSwitchSwitchesTheCueOffAndTheCompassToTheNewMode)
{
    Store(8);
    // With compassOnAttached set to 1, switching to position 1 turns the cue off and shows the
    // compass, and switching to position 0 hides it.
    LiveSettings().compassOnAttached = 1;
    core.cameraSystemOn = true;
    core.soundCues.Toggle();
    ASSERT_TRUE(core.soundCues.IsPlaying());

    core.camera.currentPosition = 1;  // the attached camera
    core.SwitchToPosition(false, false);
    EXPECT_FALSE(core.soundCues.IsPlaying()) << "the menu shows the cue off";
    EXPECT_EQ(fake::Sound().looping, "");
    EXPECT_TRUE(core.overlay.compass.Shown());

    core.camera.currentPosition = 0;  // the free camera never shows it
    core.SwitchToPosition(false, false);
    EXPECT_FALSE(core.overlay.compass.Shown());
}

TEST_F(CueAndCarCoreTest, FrameFeedsTheCompassFromTheCamerasView)
{
    Store(1);
    core.overlay.compass.SetVisible(true);
    core.camera.view.position = {0.0f, 0.0f, 0.0f};
    // From the origin to (-6, 0, 8) the distance is sqrt(36 + 64) = 10, and the expected angle is
    // -pi/2.
    core.camera.hostView.anchor = {-6.0f, 0.0f, 8.0f};  // on the camera's left, above it
    core.FrameUpdate();
    EXPECT_NEAR(core.overlay.compass.angle, -1.5707963f, 1e-5f);
    EXPECT_NEAR(core.overlay.compass.distance, 10.0, 1e-5);
}

}  // namespace
}  // namespace orvo
