/*
 * Drives OrvoCore through game-mode changes on a simulated host. Each Store writes the mode into
 * host memory and only then calls OnGameModeStored, which takes no argument and so reads the value
 * back. The tests cover which modes set driving and active, and the camera flags dropped on
 * leaving a run. They also cover the once-per-run start hint and its timeout, the host's
 * camera-selection returns, a car-view link that arrives late, and button state across a camera
 * switch.
 */
#include <gtest/gtest.h>

#include "host/front_end_rows.h"
#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "input/input_state.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {

class GameModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host is attached before the settings reset and the initialised flag, so each test
        // starts from default settings on a fresh host with start-up treated as done.
        test::AttachToHost(host);
        LiveSettings() = DefaultSettings();
        core.initialised = true;
    }

    void Store(int32_t mode)
    {
        host.WriteGameMode(mode);
        core.OnGameModeStored();
    }

    sim::SimHost host;
    OrvoCore core;
};

struct Reaction {
    int32_t mode;
    bool driving;
    bool active;
};

TEST_F(GameModeTest, ReactionsTable)
{
    // All rows run on one fixture, so each row also covers the change from the previous mode. For
    // example, 2 after 8 keeps active but clears driving, and 99, a value not listed elsewhere,
    // leaves both false.
    const Reaction table[] = {
        {1, true, true},   {8, true, true},   {2, false, true},  {3, false, false}, {5, false, false},
        {10, false, false}, {13, false, false}, {0, false, false}, {4, false, false}, {99, false, false},
    };
    for (const Reaction& r : table) {
        Store(r.mode);
        EXPECT_EQ(core.driving, r.driving) << "mode " << r.mode;
        EXPECT_EQ(core.active, r.active) << "mode " << r.mode;
    }
}

TEST_F(GameModeTest, LeavingARunTurnsTheCameraSystemOff)
{
    Store(8);
    core.cameraSystemOn = true;
    core.automaticMode = true;
    // Moving from 8 to 10 must clear both flags even though they were set directly rather than
    // through a toggle.
    Store(10);
    EXPECT_FALSE(core.cameraSystemOn);
    EXPECT_FALSE(core.automaticMode);
}

TEST_F(GameModeTest, NothingHappensBeforeStartUp)
{
    // With initialised false, mode 8 must be ignored entirely: no activation and no start hint.
    core.initialised = false;
    Store(8);
    EXPECT_FALSE(core.active);
    EXPECT_FALSE(core.runHintShown);
}

TEST_F(GameModeTest, DisabledPluginStillSyncsTheFrontEndRowsAndTakesTheReplay)
{
    // A disabled plug-in still copies pluginEnabled and freeCamMode into the front-end rows and
    // still records the replay object, but never turns active.
    LiveSettings().pluginEnabled = 0;
    LiveSettings().freeCamMode = 2;
    Store(3);
    EXPECT_EQ(FrontEndRows()[kRowEnablePlugin].value, 0);
    EXPECT_EQ(FrontEndRows()[kRowFreeCameraScheme].value, 2);
    Store(13);
    EXPECT_EQ(core.replayObject, host.Objects().replayObject);
    Store(8);
    EXPECT_FALSE(core.active) << "a disabled plug-in stays off";
}

TEST_F(GameModeTest, RunStartHintOncePerRunUntilReset)
{
    // The hint appears for 7 seconds when mode 8 is first stored. Going through mode 1 and back to
    // 8 does not show it again; only mode 5 clears runHintShown, so the next 8 shows it once more.
    Store(8);
    EXPECT_TRUE(core.runHintShown);
    EXPECT_TRUE(core.overlay.notification.visible);
    EXPECT_FLOAT_EQ(core.overlay.notification.duration, 7.0f);
    core.overlay.notification.visible = false;
    Store(1);
    Store(8);
    EXPECT_FALSE(core.overlay.notification.visible) << "not again in the same run";
    Store(5);
    EXPECT_FALSE(core.runHintShown);
    Store(8);
    EXPECT_TRUE(core.overlay.notification.visible);
}

TEST_F(GameModeTest, HintDisappearsAfterItsDuration)
{
    Store(8);
    core.FrameUpdate();
    EXPECT_TRUE(core.overlay.notification.visible);
    // 7000 ms matches the hint's 7.0 second duration, so the second FrameUpdate finds the time
    // used up and hides it.
    fake::AdvanceTime(7000);
    core.FrameUpdate();
    EXPECT_FALSE(core.overlay.notification.visible);
}

TEST_F(GameModeTest, HostCameraSelectionTaggedByThePluginKeepsTheStoredId)
{
    Store(8);
    host.SetHostCameraId(7);
    // With the host's camera id at 7, a return tagged 220 is not recorded and lastHostCameraId
    // keeps -1; a return tagged 0 stores 7.
    core.OnHostCallReturned(220);
    EXPECT_EQ(core.lastHostCameraId, -1);
    core.OnHostCallReturned(0);
    EXPECT_EQ(core.lastHostCameraId, 7);
}

TEST_F(GameModeTest, HostPickingAnotherCameraHandsControlBack)
{
    Store(8);
    core.cameraSystemOn = true;
    host.SetHostCameraId(1);
    core.OnHostCallReturned(0);
    EXPECT_TRUE(core.cameraSystemOn);
    // Selecting id 1 leaves the camera system on, while the host's later change to id 3 turns it
    // off.
    host.SetHostCameraId(3);
    core.OnHostCallReturned(0);
    EXPECT_FALSE(core.cameraSystemOn);
}

TEST_F(GameModeTest, MissingCameraObjectIgnoresTheCall)
{
    Store(8);
    // Zeroing this pointer field leaves the call with no camera object to read, so
    // lastHostCameraId keeps its -1.
    host.Write<uint32_t>(host.Objects().cameraControl + 0x10, 0);
    core.OnHostCallReturned(0);
    EXPECT_EQ(core.lastHostCameraId, -1);
}

TEST_F(GameModeTest, EveryFrameOfRunPreparationPicksUpACarViewThatCameLate)
{
    const uint32_t slot = host.Base() + host_layout::kCarViewSlot;
    const uint32_t carView = host.Read<uint32_t>(slot);
    // The car-view slot is emptied before mode 13 is stored, so the link is missing at first. Each
    // host frame in that mode reads the slot again, which picks up the value once it is restored.
    host.Write<uint32_t>(slot, 0);
    Store(13);
    EXPECT_EQ(core.camera.hostView.links.carView, 0u);
    host.Write<uint32_t>(slot, carView);
    core.OnHostFrame();
    EXPECT_EQ(core.camera.hostView.links.carView, carView);
    EXPECT_NE(core.camera.hostView.links.presence, 0u);

    // Only while the run is prepared.
    Store(10);
    host.Write<uint32_t>(slot, 0);
    core.OnHostFrame();
    EXPECT_EQ(core.camera.hostView.links.carView, carView);
    host.Write<uint32_t>(slot, carView);
}

TEST_F(GameModeTest, ButtonsHeldAcrossTheCameraSwitchDoNotCountAsNewPresses)
{
    Store(8);
    InputState& input = core.input;
    input.rightButton = 1;
    input.leftButton = 1;
    input.previousRightButton = input.previousLeftButton = 0;
    // The toggle copies the held buttons into their previous states, so a button already down is
    // not read as a new press. The last line clears all four again.
    core.ToggleCameraSystem(false);
    ASSERT_TRUE(core.cameraSystemOn);
    EXPECT_EQ(input.previousRightButton, 1);
    EXPECT_EQ(input.previousLeftButton, 1);
    input.rightButton = input.leftButton = input.previousRightButton = input.previousLeftButton = 0;
}

}  // namespace
}  // namespace orvo
