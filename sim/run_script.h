#pragma once
// The replacement host's scripted runs: a plain text file, one step a line,
//
//   <time> <verb> <arguments>        # comment
//
// where time is seconds of run time ("12.5"), or "+1.5" for that long after the previous
// step. Verbs:
//
//   mode N                      store game mode N through the game's own code
//   press KEYS                  press and release, e.g. F9, Tab, Shift+Tab, Ctrl+2, Space
//   hold KEYS SECONDS           press now, release SECONDS later
//   mouse DX DY SECONDS [BUTTON]  raw mouse motion of DX, DY counts a frame, the button
//                               (right, left or none) held meanwhile
//   wheel NOTCHES               turn the mouse wheel
//   pad SECONDS [BUTTON...] [lx=V ly=V rx=V ry=V lt=V rt=V]  a gamepad state for SECONDS;
//                               sticks -1..1, triggers 0..1; buttons A B X Y LB RB Back Start
//                               Up Down Left Right
//   shot NAME CAPTION...        save the picture as NAME.png
//   film NAME SECONDS EVERY     save every EVERY-th frame for SECONDS as NAME_000.png ...
//   section NAME                from here on the frames count toward the table's row NAME
//   page show|hide              the game's menu shows the plug-in's page, or leaves it
//   page KEY                    a key on that page: up, down, left, right, enter, F9, Tab
//   seek SECONDS                the game's replay jumps to that stage time
//   end                         the run ends
//
// Parsing is strict: a wrong line is reported with its number, nothing is guessed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo::sim {

enum class StepVerb { Mode, Press, Hold, Mouse, Wheel, Pad, Shot, Film, Section, Page, Seek, End };

enum class MouseButton { None, Left, Right };

// A key with the modifiers held around it.
struct KeyChord {
    uint32_t keyCode = 0;  // Windows virtual-key code
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct PadInput {
    uint16_t buttons = 0;  // XInput button bits
    float leftX = 0, leftY = 0, rightX = 0, rightY = 0;
    float leftTrigger = 0, rightTrigger = 0;
};

struct RunStep {
    double time = 0.0;
    int line = 0;
    StepVerb verb = StepVerb::End;
    int32_t number = 0;         // mode; wheel notches
    KeyChord keys;              // press, hold
    double seconds = 0.0;       // hold, mouse, pad, film; seek: the stage time
    int32_t dx = 0, dy = 0;     // mouse
    MouseButton button = MouseButton::None;
    PadInput pad;
    int32_t every = 1;          // film
    std::string name;           // shot, film, section; page action
    std::string caption;        // shot
};

struct RunScript {
    std::vector<RunStep> steps;  // in time order
    std::string error;           // "line N: ..." when parsing failed
};

[[nodiscard]] RunScript ParseRunScript(const std::string& text);

// "F9", "Tab", "Ctrl+2", "Shift+Tab", "E": the chord, or nothing for an unknown name.
[[nodiscard]] std::optional<KeyChord> ParseKeyChord(const std::string& text);

// XInput's bit for a pad button name, 0 for an unknown one.
[[nodiscard]] uint16_t PadButtonBit(const std::string& name);

}  // namespace orvo::sim
