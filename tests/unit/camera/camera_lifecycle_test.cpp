// The camera engine inside OrvoCore's lifecycle: game modes, host camera changes, start-up.
#include <gtest/gtest.h>

#include "host_contract/host_calls.h"
#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "input/input_state.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "stage_model.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {

// Each test starts on an attached simulated host with default settings and a prepared stage model.
// Only the camera's part of start-up is done here, by hand, before the core is marked initialised.
class CameraLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::AttachToHost(host);
        LiveSettings() = DefaultSettings();
        stage.Prepare(60.0);
        // The camera's share of start-up.
        core.ConnectCameraActions();
        core.camera.Start();
        core.initialised = true;
    }

    // Writes the mode where the host keeps it and then notifies the core, the order the core
    // relies on to read the new mode.
    void Store(int32_t mode)
    {
        host.WriteGameMode(mode);
        core.OnGameModeStored();
    }

    sim::SimHost host;
    // Its identity 0x442 is what the run-preparation test expects to find in stageIdentity.
    sim::StageModel stage{host, 0x442};
    OrvoCore core;
};

TEST_F(CameraLifecycleTest, HotkeysReachTheCameraEngine)
{
    EXPECT_EQ(core.camera.Current()->id, 1) << "the attached camera is current from the start";
    Store(13);
    Store(8);
    // The first step switches the camera system on; the second moves on to the camera with id 2.
    core.hotkeyActions.Run(Operation::StepCamera, +1);
    EXPECT_TRUE(core.cameraSystemOn);
    core.hotkeyActions.Run(Operation::StepCamera, +1);
    EXPECT_EQ(core.camera.Current()->id, 2);
    core.hotkeyActions.Run(Operation::ToggleFreeCamera);
    EXPECT_TRUE(core.hotkeyActions.isFreeCameraCurrent());
    core.hotkeyActions.Run(Operation::StepCamera, +3);
    core.hotkeyActions.Run(Operation::ModeAction, 0);  // the orbit keeps its fixed centre only when asked to
    core.hotkeyActions.Run(Operation::ToggleAutomaticMode);
    EXPECT_TRUE(core.automaticMode);
}

TEST_F(CameraLifecycleTest, RunPreparationAndStageLoadTakeTheLinks)
{
    Store(13);
    // After mode 13 the core holds the host's car-view and replay objects.
    EXPECT_EQ(core.camera.hostView.links.carView, host.Objects().carView);
    EXPECT_EQ(core.replayObject, host.Objects().replayObject);
    Store(10);
    EXPECT_EQ(core.camera.runtime.stageIdentity, 0x442);
    // The stage clock is taken as an address: the race state plus the clock's offset in the host
    // layout.
    EXPECT_EQ(core.camera.runtime.stage.stageClock, host.Objects().raceState + host_layout::kStageClock);
    EXPECT_FALSE(core.companionActive) << "no companion renderer loaded";
    EXPECT_TRUE(core.camera.path.unusable) << "no recorded path for this stage";
    const CarRecord defaults;
    // No car-specific data was loaded, so offsetA keeps CarRecord's default.
    EXPECT_FLOAT_EQ(core.camera.hostView.offsetA.y, defaults.offsetA.y);
}

TEST_F(CameraLifecycleTest, HostResetInARunGoesBackToTheFirstCameraAndLeavesEveryMode)
{
    Store(13);
    Store(10);
    Store(8);
    core.StepCamera(+1);
    core.StepCamera(+1);
    ASSERT_TRUE(core.cameraSystemOn);
    ASSERT_EQ(core.camera.currentPosition, 2);
    // Storing mode 5 during a run sends the camera back to position 0, clears wasEntered on modes
    // 0 and 1, and switches the system off.
    Store(5);
    EXPECT_EQ(core.camera.currentPosition, 0);
    EXPECT_EQ(core.camera.Current()->id, 0);
    EXPECT_FALSE(core.camera.ModeAt(0).wasEntered);
    EXPECT_FALSE(core.camera.ModeAt(1).wasEntered);
    EXPECT_FALSE(core.cameraSystemOn) << "mode 5 is not a run";
}

TEST_F(CameraLifecycleTest, LeavingTheRunStoresTheEditedParameters)
{
    Store(13);
    Store(10);
    Store(8);
    core.StepCamera(+1);  // on, at the attached camera
    core.camera.params.SetF(param::kSubjectSize, 9.25f);
    // Storing 10 after 8 leaves the run, and the edited value is saved into the attached camera's
    // stored parameters at position 1.
    Store(10);
    EXPECT_FALSE(core.cameraSystemOn);
    EXPECT_FALSE(core.automaticMode);
    EXPECT_FLOAT_EQ(core.camera.ModeAt(1).storedParams.F(param::kSubjectSize), 9.25f);
}

TEST_F(CameraLifecycleTest, HostCameraSevenWithTheCompanionResetsToTrackside)
{
    Store(13);
    Store(8);
    core.companionActive = true;
    host.SetHostCameraId(7);
    // The camera id is read when a host call returns; with the companion active, id 7 switches to
    // the camera with id 2 in automatic mode.
    core.OnHostCallReturned(0);
    EXPECT_TRUE(core.active);
    EXPECT_TRUE(core.cameraSystemOn);
    EXPECT_EQ(core.camera.Current()->id, 2);
    EXPECT_TRUE(core.automaticMode);
}

TEST_F(CameraLifecycleTest, FrameHookDrivesTheHostCameraWhileTheSystemIsOn)
{
    Store(13);
    Store(10);
    Store(8);
    // This first call, with the system still off, builds the scenes; the clock's frame count
    // afterwards covers only the 30 frames run with the system on.
    core.cameraFrame.Run(core.camera, core.input);
    EXPECT_FALSE(core.camera.scenes.scenes.empty()) << "scenes are built once per run";
    core.StepCamera(+1);
    // Thirty frames at 1/30 s steps; afterwards the host's camera field of view and position must
    // equal the engine's view.
    for (int frame = 1; frame <= 30; ++frame) {
        stage.WriteFrame(frame / 30.0);
        core.cameraFrame.Run(core.camera, core.input);
    }
    EXPECT_FLOAT_EQ(stage.CameraFieldOfView(), core.camera.view.fieldOfView);
    EXPECT_FLOAT_EQ(stage.CameraPosition().x, core.camera.view.position.x);
    EXPECT_EQ(core.camera.clock.frameCount, 30u);
}

}  // namespace
}  // namespace orvo
