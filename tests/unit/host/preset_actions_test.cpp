/*
 * Drives saving and applying camera presets through OrvoCore against a simulated host, checking
 * the notice text, the log lines and what reaches the host's camera memory. Each test starts
 * attached to the host, with a catalogue supplying the four notice formats and a preset file in a
 * fresh temporary folder. Slots are passed from 0 but shown from 1 through the {slot} placeholder.
 */
#include <gtest/gtest.h>

#include "fuzz/preset_seeds.h"
#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "log_capture.h"
#include "settings/text_catalogue.h"
#include "platform/fake/fake_platform.h"
#include "sim_host.h"
#include "test_support.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {

class PresetActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::AttachToHost(host);
        LoadTextCatalogueText(
            "[Notices]\nviewSaved = \"saved {slot}\"\nviewApplied = \"applied {slot}\"\n"
            "slotEmpty = \"empty {slot}\"\nnoSuchSlot = \"no slot {slot}\"\n");
        core.presets.fileName = folder.File("camera_presets.dat");
        core.presets.Load();
        core.cameraDataLoaded = true;
    }

    // Reads the i-th 4-byte float of the car view's camera transform; the apply test shows words 0
    // to 8 hold the rotation rows and words 9 to 11 the position.
    [[nodiscard]] float HostTransformWord(int i) const
    {
        return host.Read<float>(host.Objects().carView + host_layout::kCameraTransform + 4 * i);
    }

    sim::SimHost host;
    test::TempFolder folder;
    OrvoCore core;
};

TEST_F(PresetActionsTest, ApplyingASavedSlotReachesTheHostAtOnce)
{
    core.cameraView.position = {10, 20, 30};
    core.cameraView.rotation.rows = {Vec3{0, 1, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}};
    core.cameraView.fieldOfView = 55;
    core.cameraView.baseZoom = 1.25f;
    core.SavePreset(4);
    EXPECT_TRUE(core.overlay.notification.visible);
    EXPECT_EQ(core.overlay.notification.Message(), "saved 5") << "slots count from 1 on the screen";
    EXPECT_EQ(core.overlay.notification.duration, 3.5f);

    // Clearing the view and setting zoom to 2 shows that applying restores baseZoom from the slot
    // while the host's zoom value receives the current zoom, 2.0.
    core.cameraView = CameraView{};
    core.cameraView.zoom = 2.0f;
    core.overlay.notification.Hide();
    core.ApplyPreset(4);
    EXPECT_EQ(core.overlay.notification.Message(), "applied 5") << "applying says so";
    EXPECT_EQ(core.cameraView.baseZoom, 1.25f);
    EXPECT_EQ(HostTransformWord(1), 1.0f);
    EXPECT_EQ(HostTransformWord(3), -1.0f);
    EXPECT_EQ(HostTransformWord(9), 10.0f);
    EXPECT_EQ(HostTransformWord(11), 30.0f);
    EXPECT_EQ(host.Read<float>(host.Base() + host_layout::kFieldOfViewOutput), 55.0f);
    EXPECT_EQ(host.Read<float>(host.Objects().carView + host_layout::kZoomValue), 2.0f);
}

TEST_F(PresetActionsTest, BadSlotsAndEmptySlotsOnlyTellTheUser)
{
    test::LogCapture log;
    // Index 9 lies past the slots, while index 2 is within them but was never saved; each case
    // writes one log line.
    core.ApplyPreset(9);
    const std::string outOfRange = core.overlay.notification.Message();
    EXPECT_EQ(outOfRange, "no slot 10");
    EXPECT_EQ(log.Lines().size(), 1u);

    core.ApplyPreset(2);
    EXPECT_EQ(core.overlay.notification.Message(), "empty 3");
    EXPECT_EQ(HostTransformWord(9), 0.0f) << "the camera is not changed";
    EXPECT_EQ(log.Lines().size(), 2u) << "the empty slot is logged";

    // Saving to a bad slot only logs, so the earlier notice is still showing.
    core.SavePreset(9);
    EXPECT_EQ(core.overlay.notification.Message(), outOfRange) << "nothing was saved, so no confirmation";
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(PresetActionsTest, AnAbsurdSavedPoseLeavesTheHostCameraWhereItIs)
{
    std::vector<CameraPreset> slots(3);
    // Slot 2 holds a pose with huge values; loading empties that slot and logs it, besides the
    // line for the file read.
    slots[2] = fuzz::SavedPreset({3e38f, 0, 0}, 3e38f, 1.0f);
    test::WriteText(core.presets.fileName, BuildPresetBuffer(slots));
    test::LogCapture log;
    core.presets.Load();
    EXPECT_EQ(log.Lines().size(), 2u) << "the emptied slot, and the file read";

    // A known field of view in the host shows that applying the emptied slot writes nothing to it.
    host.Write<float>(host.Base() + host_layout::kFieldOfViewOutput, 60.0f);
    core.ApplyPreset(2);
    EXPECT_TRUE(core.overlay.notification.visible) << "the slot shows as empty";
    EXPECT_EQ(HostTransformWord(9), 0.0f) << "the camera is not changed";
    EXPECT_EQ(host.Read<float>(host.Base() + host_layout::kFieldOfViewOutput), 60.0f);
}

}  // namespace
}  // namespace orvo
