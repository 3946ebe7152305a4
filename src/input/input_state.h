#pragma once
// Everything the plug-in knows about the mouse, keyboard and gamepad. Window messages write
// it (InputWindowProc); the camera frame hook runs Update at frame start and EndFrame at its
// end, after the free camera has used the frame's mouse values. No lock: the host pumps its
// window messages on the thread that runs its frames.
#include <cstdint>

#include "input/gamepad_state.h"
#include "input/hotkey_dispatcher.h"
#include "platform/window_procedure.h"

namespace orvo {

struct Settings;

class InputState {
public:
    // Gamepad poll (the pad the settings choose), then hold-repeat firing.
    void Update(const Settings& settings);
    void PollGamepad(uint32_t padIndex);
    // Makes this frame's buttons the previous ones and clears the frame's wheel and motion.
    void EndFrame();
    // Buttons held now count as held before: a switch of camera system starts no drag or press.
    void SyncPreviousButtons();

    // Applies one window message; the caller passes the message on to the host.
    void HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
    void ApplyRawPacket(const platform::RawInputPacket& packet);

    int32_t wheelAccumulated = 0;  // window wheel messages since EndFrame, 120 per notch
    int32_t rawWheel = 0;          // latest raw packet's wheel delta
    int32_t rawDeltaX = 0;         // latest raw packet's motion, replaced not summed
    int32_t rawDeltaY = 0;
    uint8_t mouseMoved = 0;
    uint8_t leftButton = 0;
    uint8_t rightButton = 0;
    uint8_t previousLeftButton = 0;
    uint8_t previousRightButton = 0;
    GamepadState gamepad;
    GamepadState previousGamepad;
    HotkeyDispatcher dispatcher;
    int32_t windowX = 0;  // client area position
    int32_t windowY = 0;
    uint32_t windowWidth = 0;  // client size
    uint32_t windowHeight = 0;

private:
    void EmitPadKeys();
};

}  // namespace orvo
