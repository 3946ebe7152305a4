/*
 * Runs OrvoCore's overlay against a fake graphics device on a simulated host. The fixture starts
 * the overlay on a 1920 x 1080 device and builds one menu with a value item and a toggle, plus a
 * one-row companion panel. It counts calls of the toggle's onShow. Each host frame draws menus,
 * notification and panel inside a single batch frame. Game-mode changes hide and restore them,
 * hotkeys drive the menus only with the camera system on, and repeated frames and notices must not
 * allocate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allocation_counter.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "overlay/overlay_renderer.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_platform.h"
#include "unit/overlay/text_draws.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {

constexpr uint32_t kDevice = 0x5000;

// The plug-in started inside the replacement host with a (fake) Direct3D device in its
// renderer chain, a 1920 x 1080 window, a camera menu and the companion panel.
class OverlayFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The attach supplies a device, the screen size and a window value, so StartOverlay below
        // has a device to build its renderer on.
        test::AttachToHost(host, {kDevice, 1920, 1080, reinterpret_cast<void*>(0x6000)});
        LiveSettings() = DefaultSettings();
        core.initialised = true;
        core.StartOverlay();

        Menu& menu = core.overlay.menus.CreateMenu("Free camera", StandardMenuStyle(105));
        // Field of view steps by 0.5 within 10 to 145 and formats with "%.1f", so the default
        // draws as "75.0" and one step left gives 74.5.
        menu.AddItem(CreateValueItem("Field of view", &LiveSettings().globalFieldOfView, 0.5f, 10.0f, 145.0f, "%.1f",
                                     "Wider or narrower view"));
        menu.AddItem(CreateToggleItem("Invert", &LiveSettings().mouseInvertY, "Mouse up looks down"));
        // refreshes counts calls of the toggle's onShow; the pause test expects one when the menus
        // hide and another when they come back.
        menu.items.back().onShow = [this] { ++refreshes; };
        menu.Layout();
        core.overlay.menus.SwitchToMenu("Free camera");
        core.overlay.companionPanel = std::make_unique<MenuPanel>(
            *ActiveRenderer(), MenuPanel::GeometryOf(StandardMenuStyle(105), 40.0f), 18.0f, Rgba{255, 255, 255, 220},
            Rgba{185, 178, 255, 240}, 1, 2);
        core.overlay.companionPanel->AddRow("Mouse", "Look around");
        // Reset after set-up, so calls made while building the menu are not counted.
        refreshes = 0;
    }
    void TearDown() override { StopRenderer(); }

    void Store(int32_t mode)
    {
        host.WriteGameMode(mode);
        core.OnGameModeStored();
    }

    std::vector<std::string> DrawnTexts()
    {
        // Clears the recorded draws, runs one host frame, and returns the text of each text draw
        // in drawing order.
        fake::Graphics().ClearDraws();
        core.OnHostFrame();
        std::vector<std::string> out;
        for (const fake::DrawCall* d : test::TextDraws()) out.push_back(d->text);
        return out;
    }

    sim::SimHost host;
    OrvoCore core;
    int refreshes = 0;
};

TEST_F(OverlayFrameTest, StartUpBuildsTheOverlayOnTheHostDevice)
{
    ASSERT_TRUE(core.overlay.initialised);
    EXPECT_EQ(core.overlay.device, reinterpret_cast<void*>(kDevice));
    EXPECT_EQ(ActiveRenderer()->Screen().bottom, 1080);
    // Ten fonts are created at start-up. The second core below gets device 0 and freshly resolved
    // host pointers, and must not initialise its overlay.
    EXPECT_EQ(fake::Graphics().fonts.size(), 10u);

    OrvoCore noDevice;
    host.SetDevice(0);
    Host() = HostPointers{};
    ResolveHostPointers();
    noDevice.StartOverlay();
    EXPECT_FALSE(noDevice.overlay.initialised);
}

TEST_F(OverlayFrameTest, FrameDrawsMenusNotificationAndPanelInOrder)
{
    Store(1);
    core.overlay.ShowMenus(true);
    core.ShowNotification("Chase camera", 3.0f);
    // The order is menu title, the selected item's description, each label with its value, the
    // notification, then the panel row. After 3000 ms the 3-second notification has expired,
    // leaving 8 texts.
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"Free camera", "Wider or narrower view", "Field of view", "75.0",
                                                      "Invert", "Off", "Chase camera", "Mouse", "Look around"}));
    fake::AdvanceTime(3000);
    EXPECT_EQ(DrawnTexts().size(), 8u) << "the notification's time ran out";

    // Mode 10 makes the core inactive, so a frame draws nothing at all.
    Store(10);
    EXPECT_TRUE(DrawnTexts().empty()) << "inactive: nothing drawn";
}

TEST_F(OverlayFrameTest, AFramesDrawingReachesTheDeviceAsOneBatch)
{
    Store(1);
    core.overlay.ShowMenus(true);
    core.ShowNotification("Chase camera", 3.0f);
    const fake::FakeBatch* batch = fake::Graphics().Batch(ActiveRenderer()->Batch());
    ASSERT_NE(batch, nullptr);
    const size_t framesBefore = batch->framesEnded;
    ASSERT_FALSE(DrawnTexts().empty());
    // framesEnded rises by exactly one per host frame and depth returns to 0. Every draw must
    // carry the renderer's batch and fall inside that frame.
    EXPECT_EQ(batch->framesEnded, framesBefore + 1);
    EXPECT_EQ(batch->depth, 0) << "the frame ended";
    for (const fake::DrawCall& d : fake::Graphics().draws) {
        EXPECT_EQ(d.batch, ActiveRenderer()->Batch());
        EXPECT_TRUE(d.inFrame) << "drawn between the frame's beginning and end: " << d.text;
    }
}

TEST_F(OverlayFrameTest, PauseHidesTheMenusAndTheRunBringsThemBack)
{
    Store(1);
    core.overlay.ShowMenus(true);
    refreshes = 0;
    // Mode 2 hides the menus and panel and sets overlayHiddenByPause. Mode 1 restores them only if
    // they were showing when the pause began.
    Store(2);
    EXPECT_FALSE(core.overlay.menus.Visible());
    EXPECT_FALSE(core.overlay.companionPanel->visible);
    EXPECT_TRUE(core.overlayHiddenByPause);
    EXPECT_EQ(refreshes, 1);

    Store(1);
    EXPECT_TRUE(core.overlay.menus.Visible());
    EXPECT_TRUE(core.overlay.companionPanel->visible);
    EXPECT_FALSE(core.overlayHiddenByPause);
    EXPECT_EQ(refreshes, 2);

    // Menus closed before the pause stay closed after it.
    core.overlay.ShowMenus(false);
    Store(2);
    Store(1);
    EXPECT_FALSE(core.overlay.menus.Visible());
}

TEST_F(OverlayFrameTest, LeavingTheRunHidesMenusAndResetClearsTheNotification)
{
    Store(8);
    EXPECT_TRUE(core.overlay.notification.visible) << "the run-start hint";
    // The hint's text must end with this phrase; the part before it is not checked.
    EXPECT_NE(core.overlay.notification.Message().find("] for Orvo, F7 for the game's camera."), std::string::npos);
    core.overlay.ShowMenus(true);
    refreshes = 0;
    // Mode 5 hides the menus and panel and returns the current menu to the tree's first camera
    // menu. It also clears the notification and sets its duration to 0.
    Store(5);
    EXPECT_FALSE(core.overlay.menus.Visible());
    EXPECT_FALSE(core.overlay.companionPanel->visible);
    ASSERT_NE(core.overlay.menus.Current(), nullptr);
    EXPECT_EQ(core.overlay.menus.Current()->name, core.overlay.tree->CameraMenuName(0)) << "back to the first camera";
    EXPECT_FALSE(core.overlay.notification.visible);
    EXPECT_EQ(core.overlay.notification.duration, 0.0f);
}

TEST_F(OverlayFrameTest, HotkeysNavigateTheMenusAndShowThemOnlyWithTheCameraSystemOn)
{
    core.ConnectOverlayActions();
    HotkeyActions& keys = core.hotkeyActions;
    Store(1);
    // With cameraSystemOn false, the toggle leaves the menus hidden.
    keys.Run(Operation::ToggleOverlayMenus);
    EXPECT_FALSE(core.overlay.menus.Visible()) << "the camera system is off";

    core.cameraSystemOn = true;
    keys.Run(Operation::ToggleOverlayMenus);
    ASSERT_TRUE(core.overlay.menus.Visible());
    // MenuDown selects item 1, the Invert toggle, and MenuSelect turns mouseInvertY to 1; MenuUp
    // goes back to Field of view.
    keys.Run(Operation::MenuDown);
    EXPECT_EQ(core.overlay.menus.Current()->selected, 1u);
    keys.Run(Operation::MenuSelect);
    EXPECT_EQ(LiveSettings().mouseInvertY, 1);
    keys.Run(Operation::MenuUp);
    // After 1000 ms, left then right moves the value from 75.0 to 74.5 and back.
    fake::AdvanceTime(1000);
    keys.Run(Operation::MenuLeft);
    EXPECT_EQ(LiveSettings().globalFieldOfView, 74.5f);
    keys.Run(Operation::MenuRight);
    EXPECT_EQ(LiveSettings().globalFieldOfView, 75.0f);

    keys.Run(Operation::ToggleOverlayMenus);
    EXPECT_FALSE(core.overlay.menus.Visible());
    // Navigation while the menus are hidden must leave settings untouched, and the banner stays
    // hidden.
    keys.Run(Operation::MenuLeft);
    EXPECT_EQ(LiveSettings().globalFieldOfView, 75.0f) << "hidden menus ignore navigation";
    EXPECT_FALSE(core.overlay.banner->visible);
}

TEST_F(OverlayFrameTest, DrawingAFrameAllocatesNothing)
{
    Store(1);
    core.overlay.ShowMenus(true);
    core.ShowNotification("A notification long enough to be wrapped over two lines of its box", 60.0f);
    // This frame runs before the probe, so allocations made while the value texts take their first
    // content are not counted.
    core.OnHostFrame();  // the value texts take their first content

    // Draw recording is off while drawCount keeps counting. Five frames must reach at least 60
    // draws, at least 12 per frame.
    fake::Graphics().recordDraws = false;
    fake::Graphics().ClearDraws();
    const test::AllocationProbe probe;
    for (int frame = 0; frame < 5; ++frame) {
        fake::AdvanceTime(16);
        core.OnHostFrame();
    }
    EXPECT_EQ(probe.Allocations(), 0u);
    EXPECT_GE(fake::Graphics().drawCount, 5u * 12u) << "every frame drew the menu, the notification and the panel";
}

TEST_F(OverlayFrameTest, NoticesShownAgainAllocateNothing)
{
    // The camera raises notices from its frame, such as a take's playback starting and ending.
    constexpr const char* kWrapped = "A notification long enough to be wrapped over two lines of its box";
    constexpr const char* kShort = "A notification of one short line";
    // Showing the wrapped text and then the short one before the probe sizes the notification for
    // both, so the alternating calls under the probe must reuse that space.
    core.ShowNotification(kWrapped, 60.0f);
    ASSERT_NE(core.overlay.notification.Text()->ShownText().find('\n'), std::string::npos) << "the long one wraps";
    core.ShowNotification(kShort, 3.0f);

    const test::AllocationProbe probe;
    for (int round = 0; round < 3; ++round) {
        core.ShowNotification(kWrapped, 60.0f);
        core.ShowNotification(kShort, 3.0f);
    }
    EXPECT_EQ(probe.Allocations(), 0u);
}

}  // namespace
}  // namespace orvo
