/*
 * Gives each free-camera test a controller linked to fixture-owned input, hotkey list, settings,
 * shared state, cursor capture and view. SetUp clears the fake platform and both settings copies
 * and registers the hotkeys; Make then builds a controller against those objects, and Frame drives
 * it the way the pipeline does.
 */
#pragma once
// A free-camera controller wired to its own input, bindings, settings and shared state.
#include <gtest/gtest.h>

#include <memory>

#include "camera/free_cam_factory.h"
#include "camera/free_cam_shared.h"
#include "input/cursor_capture.h"
#include "input/input_state.h"
#include "input/key_codes.h"
#include "input/orvo_hotkeys.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"

namespace orvo::test {

class FreeCamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSystem();
        LiveSettings() = DefaultSettings();
        // The controller is handed a pointer to this copy, so tests steer it by editing `settings`
        // directly.
        settings = DefaultSettings();
        CreateOrvoHotkeys(actions, input, list);
        // While the dispatcher is disabled, held keys count as not held (see
        // NothingIsHeldWhileTheDispatcherIsOff).
        input.dispatcher.SetEnabled(true);
    }

    void Make(int32_t kind, int32_t inertia = 0)
    {
        // Written before creation because the controller's inertia is taken from this setting when
        // it is built.
        settings.freeCamInertia = inertia;
        // Replaces any earlier controller; input, view and held keys carry over.
        controller = CreateController(kind, FreeCamLinks{&input, &list, &settings, &shared, &cursor});
    }

    // One camera frame as the pipeline runs it, then the frame's end.
    void Frame(float dt = 1.0f / 60.0f)
    {
        controller->UpdateFieldOfView(view, dt);
        controller->UpdateZoom(view);
        controller->Update(view, dt);
        input.EndFrame();
    }

    void Press(uint32_t key) { input.dispatcher.KeyDown(key); }
    void Release(uint32_t key) { input.dispatcher.KeyUp(key); }
    // One notch is 120 wheel units, so Wheel(-1) stores -120.
    void Wheel(int notches) { input.wheelAccumulated = 120 * notches; }
    void Mouse(int dx, int dy)
    {
        input.rawDeltaX = dx;
        input.rawDeltaY = dy;
        input.mouseMoved = 1;
    }

    HotkeyActions actions;
    InputState input;
    HotkeyList list;
    Settings settings;
    FreeCamShared shared;
    CursorCapture cursor;
    CameraView view;
    std::unique_ptr<FreeCamController> controller;
};

}  // namespace orvo::test
