#pragma once
// How the replacement host reaches the plug-in the way a player does (scripted runs and the
// in-host tests): key messages to the game's window, mouse motion through the system's input
// queue (so it arrives as raw input), and gamepad states through the host folder's XInput
// stand-in. Windows build only.
#include <cstdint>
#include <functional>

#include "run_script.h"

struct tagINPUT;

namespace orvo::sim {

class PlayerInput {
public:
    explicit PlayerInput(void* window);

    void KeyDown(uint32_t keyCode);
    void KeyUp(uint32_t keyCode);
    // Down and up, `times` over.
    void Press(uint32_t keyCode, int times = 1);
    void ChordDown(const KeyChord& chord);
    void ChordUp(const KeyChord& chord);

    // One raw mouse packet: motion, and a button going down or up with it. False when the
    // window never saw it.
    bool MouseMove(int32_t dx, int32_t dy, MouseButton press, MouseButton release);
    bool MouseWheel(int32_t notches);

    // False when the stand-in is not the XInput the process loaded.
    [[nodiscard]] bool PadAvailable() const { return setPad_ != nullptr; }
    void SetPad(const PadInput& pad);

    // Lets the window's messages through.
    void Pump();
    // Lets them through one at a time until `arrived` holds; false when it never did.
    static bool PumpUntil(const std::function<bool()>& arrived);

private:
    // Sends one mouse input and lets messages through until it is the last raw packet seen.
    bool Deliver(tagINPUT& input, int32_t dx, int32_t dy, uint16_t buttons);

    void* window_;
    void (*setPad_)(const void*) = nullptr;
};

}  // namespace orvo::sim
