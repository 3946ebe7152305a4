// A menu item whose callback fails, chosen with the keyboard through the host's window: a log
// line, the menu stays open where it was, the next frame draws it, and the item can be chosen
// again.
#include <gtest/gtest.h>

#include <stdexcept>

#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "input/input_state.h"
#include "input/input_window_proc.h"
#include "input/key_codes.h"
#include "input/orvo_hotkeys.h"
#include "input/window_messages.h"
#include "log_capture.h"
#include "overlay/overlay_renderer.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {
namespace msg = window_message;

// kWindow is passed both to AttachToHost and to every DeliverMessage call in Press, so the keys
// reach the window the host attach was given.
constexpr uint32_t kDevice = 0x5000;
void* const kWindow = reinterpret_cast<void*>(0x6000);

class MenuCallbackFaultsTest : public ::testing::Test {
protected:
    // The order matters: settings, the window hook and the input state are reset before the
    // actions are connected and the overlay started, and CreateOrvoHotkeys runs last so it binds
    // the hotkey list to the input state the overlay now uses.
    void SetUp() override
    {
        test::AttachToHost(host, {kDevice, 1280, 720, kWindow});
        LiveSettings() = DefaultSettings();
        WindowHook() = InputWindowHook{};
        core.input = InputState{};

        core.ConnectCameraActions();
        core.ConnectOverlayActions();
        core.camera.Start();
        core.initialised = true;
        core.StartOverlay();
        CreateOrvoHotkeys(core.hotkeyActions, core.input, commands);

        // The callback counts each run in runs before it throws, so the test can tell a run that
        // failed from one that never happened; the second item gives Down a row to move to.
        Menu& menu = core.overlay.menus.CreateMenu("Faulty", StandardMenuStyle(105));
        menu.AddItem(CreateActionItem("Broken action", [this] {
            ++runs;
            throw std::runtime_error("nothing to act on");
        }, "Fails every time"));
        menu.AddItem(CreateActionItem("Other", {}, ""));
        menu.Layout();

        // Each mode is written to the host first and only then reported with OnGameModeStored, so
        // the core sees 13 and then 8 before the camera step.
        host.WriteGameMode(13);
        core.OnGameModeStored();
        host.WriteGameMode(8);
        core.OnGameModeStored();
        core.StepCamera(+1);
        core.overlay.ShowMenus(true);
        // After the camera switch, which brings up that camera's own menu.
        core.overlay.menus.SwitchToMenu("Faulty");
    }
    // Renderer, input state and window hook are shared beyond this fixture, so they are reset here
    // to keep them from carrying into the next test.
    void TearDown() override
    {
        StopRenderer();
        core.input = InputState{};
        WindowHook() = InputWindowHook{};
    }

    // A full key press is a key-down followed by a key-up for the same key, both with zero as the
    // last argument.
    void Press(uint32_t key)
    {
        fake::DeliverMessage(kWindow, msg::kKeyDown, key, 0);
        fake::DeliverMessage(kWindow, msg::kKeyUp, key, 0);
    }
    // The recorded draws are cleared first, so only text drawn by this one host frame is searched;
    // the first exact match returns true.
    bool FrameDraws(const std::string& text)
    {
        fake::Graphics().ClearDraws();
        core.OnHostFrame();
        for (const fake::DrawCall* draw : fake::Graphics().TextDraws())
            if (draw->text == text) return true;
        return false;
    }

    sim::SimHost host;
    OrvoCore core;
    HotkeyList commands;
    test::LogCapture log;
    int runs = 0;
};

TEST_F(MenuCallbackFaultsTest, AFailingItemIsLoggedAndTheMenuCarriesOn)
{
    ASSERT_TRUE(FrameDraws("Broken action"));
    const size_t before = log.Lines().size();
    // Enter acts on row 0, the broken item: runs becomes 1, and the log grows by exactly one line
    // carrying the exception's message.
    Press(vk::kEnter);
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(log.Lines().size(), before + 1);
    EXPECT_NE(log.Lines().back().find("nothing to act on"), std::string::npos) << log.Lines().back();

    EXPECT_TRUE(core.overlay.menus.Visible());
    EXPECT_EQ(core.overlay.menus.Current()->selected, 0u);
    EXPECT_TRUE(FrameDraws("Broken action")) << "the next frame draws the menu";
    // Down moves the selection from 0 to 1; Up brings it back to 0, so the Enter that follows runs
    // the broken item a second time and runs reaches 2.
    Press(vk::kDown);
    EXPECT_EQ(core.overlay.menus.Current()->selected, 1u) << "navigation still answers";
    Press(vk::kUp);
    Press(vk::kEnter);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace orvo
