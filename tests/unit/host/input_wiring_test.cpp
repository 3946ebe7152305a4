/*
 * Checks how OrvoCore wires input as game modes are stored on a simulated host with a fake window.
 * Storing mode 13 replaces the window procedure and registers raw input once, then reads the
 * window rectangle, falling back to the host's start-up rectangle. The dispatcher follows the
 * active flag, and the free-camera scheme picks the flight controller and its inertia. A key sent
 * to the window runs its command on release while the host's own procedure still sees it.
 */
#include <gtest/gtest.h>

#include "camera/free_cam_flight.h"
#include "camera/free_cam_gamepad.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "input/input_state.h"
#include "input/input_window_proc.h"
#include "input/key_codes.h"
#include "input/orvo_hotkeys.h"
#include "input/window_messages.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {

void* const kWindow = reinterpret_cast<void*>(0x7000);

class InputWiringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::AttachToHost(host);
        Host().window = kWindow;
        // The host's 0, 0, 800 x 600 differs from the fake window's 40, 30, 1280 x 720, so each
        // test can tell which source filled the input fields.
        Host().windowRect = {0, 0, 800, 600};
        fake::Window().handle = kWindow;
        fake::Window().left = 40;
        fake::Window().top = 30;
        fake::Window().width = 1280;
        fake::Window().height = 720;
        LiveSettings() = DefaultSettings();
        // The window hook is process-wide, so it is reset here and a takeover from an earlier test
        // does not carry over.
        WindowHook() = InputWindowHook{};
        core.input = InputState{};
        core.initialised = true;
    }

    void Store(int32_t mode)
    {
        host.WriteGameMode(mode);
        core.OnGameModeStored();
    }

    [[nodiscard]] std::vector<int64_t> WindowFields() const
    {
        const InputState& input = core.input;
        // Position and size in x, y, width, height order, so one vector comparison checks all
        // four.
        return {input.windowX, input.windowY, input.windowWidth, input.windowHeight};
    }

    sim::SimHost host;
    OrvoCore core;
};

TEST_F(InputWiringTest, PreparingARunTakesTheWindowOverOnceAndReadsItsRectangle)
{
    Store(13);
    // The second Store must neither replace the procedure again nor register raw input again.
    Store(13);
    EXPECT_EQ(fake::Input().replaceCount, 1);
    EXPECT_EQ(fake::Input().rawRegistrations, std::vector<void*>{kWindow});
    EXPECT_EQ(WindowFields(), (std::vector<int64_t>{40, 30, 1280, 720}));
}

TEST_F(InputWiringTest, WithoutAUsableWindowTheStartUpRectangleIsUsed)
{
    struct Case {
        const char* what;
        void* window;
        bool registrationFails;
        bool replaceFails;
    };
    const Case cases[] = {
        {"no window", nullptr, false, false},
        {"registration fails", kWindow, true, false},
        {"subclassing fails", kWindow, false, true},
    };
    for (const Case& c : cases) {
        // Each case resets the hook so the takeover is tried afresh. With a null window or either
        // step failing, the fields hold the host's rectangle, not the fake window's.
        WindowHook() = InputWindowHook{};
        fake::Input().rawRegistrationFails = c.registrationFails;
        fake::Input().replaceFails = c.replaceFails;
        Host().window = c.window;
        Store(13);
        EXPECT_EQ(WindowFields(), (std::vector<int64_t>{0, 0, 800, 600})) << c.what;
    }
}

TEST_F(InputWiringTest, TheDispatcherFollowsTheActiveSwitch)
{
    // Modes 8 and 2 enable the dispatcher and 10 disables it, the same split as the active column
    // in the game-mode table.
    Store(8);
    EXPECT_EQ(core.input.dispatcher.enabled, 1);
    Store(10);
    EXPECT_EQ(core.input.dispatcher.enabled, 0);
    Store(2);
    EXPECT_EQ(core.input.dispatcher.enabled, 1);
}

TEST_F(InputWiringTest, TheControlSchemePicksTheController)
{
    struct Case {
        int32_t scheme;
        int32_t inertiaSetting;
        bool keyboard, mouse, pad;
        int32_t inertia;
    };
    // Legacy flies with the mouse, ESDF with the keys, XBOX with the pad; anything else with the keys.
    const Case cases[] = {
        {0, 1, false, true, false, 1},
        {1, 0, true, false, false, 0},
        {2, 1, false, false, true, 1},
        {9, 3, true, false, false, 0},
        {-1, 0, true, false, false, 0},
    };
    // Schemes 0, 1 and 2 give mouse, keyboard and gamepad controllers. Schemes 9 and -1 fall back
    // to keyboard, and scheme 9 yields inertia 0 even though its setting is 3.
    for (const Case& c : cases) {
        LiveSettings().freeCamMode = c.scheme;
        LiveSettings().freeCamInertia = c.inertiaSetting;
        Store(13);
        FreeCamController* controller = core.freeCamController.get();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(dynamic_cast<KeyboardFlightController*>(controller) != nullptr, c.keyboard) << c.scheme;
        EXPECT_EQ(dynamic_cast<MouseFlightController*>(controller) != nullptr, c.mouse) << c.scheme;
        EXPECT_EQ(dynamic_cast<GamepadFlightController*>(controller) != nullptr, c.pad) << c.scheme;
        EXPECT_EQ(controller->inertia, c.inertia) << c.scheme;
        EXPECT_EQ(core.freeCamInertia, c.inertia) << c.scheme;
    }
}

TEST_F(InputWiringTest, InertiaTogglesOnlyWithTheFreeCameraCurrent)
{
    Store(13);
    core.ConnectHotkeyActions();
    bool freeCameraCurrent = false;
    // The lambda reads the local flag by reference, so changing it between calls decides whether
    // the free camera counts as current.
    core.hotkeyActions.isFreeCameraCurrent = [&] { return freeCameraCurrent; };
    core.freeCamController->forwardSpeed = 5.0f;

    // While the free camera is not current, the call is expected to end with inertia 0 in the
    // controller and the settings, and a notice on screen. Once it is current, each call flips the
    // value and resets the controller, which zeroes forwardSpeed.
    core.ToggleFreeCameraInertia();
    EXPECT_EQ(core.freeCamController->inertia, 0);
    EXPECT_EQ(LiveSettings().freeCamInertia, 0);
    EXPECT_TRUE(core.overlay.notification.visible);

    freeCameraCurrent = true;
    core.ToggleFreeCameraInertia();
    EXPECT_EQ(core.freeCamController->inertia, 1);
    EXPECT_EQ(core.freeCamInertia, 1);
    EXPECT_EQ(LiveSettings().freeCamInertia, 1);
    EXPECT_EQ(core.freeCamController->forwardSpeed, 0.0f) << "the controller was reset";
    core.ToggleFreeCameraInertia();
    EXPECT_EQ(LiveSettings().freeCamInertia, 0);
}

TEST_F(InputWiringTest, KeysSentToTheHostWindowReachACommandOnRelease)
{
    HotkeyList list;
    core.ConnectHotkeyActions();
    core.hotkeyActions.isFreeCameraCurrent = [] { return true; };
    CreateOrvoHotkeys(core.hotkeyActions, core.input, list);
    // Mode 13 takes the window over and mode 8 enables the dispatcher; a message reaches a command
    // only with both done.
    Store(13);
    Store(8);
    const uint32_t f8 = vk::F(8);
    // The F8 key-down alone must leave inertia unchanged; the command runs on key-up, and both
    // messages still go to the host's original procedure.
    fake::DeliverMessage(kWindow, window_message::kKeyDown, f8, 0);
    EXPECT_EQ(core.freeCamInertia, 0);
    fake::DeliverMessage(kWindow, window_message::kKeyUp, f8, 0);
    EXPECT_EQ(core.freeCamInertia, 1);
    EXPECT_EQ(fake::Input().originalMessages.size(), 2u) << "the host's procedure saw both";
}

}  // namespace
}  // namespace orvo
