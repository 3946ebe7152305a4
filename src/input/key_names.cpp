/*
 * Turns key codes into display text. KeyName answers from a fixed map of virtual-key names built
 * at load time. Only for codes the map lacks does it ask the system, passing the key's scan code
 * with an extended bit for keys in kExtendedKeys. If the system gives nothing, the result is
 * "Unknown". Gamepad codes have their own switch in PadButtonName, which returns an empty string
 * for anything else.
 */
#include "input/key_names.h"

#include "input/key_codes.h"
#include "platform/keys.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// Keys the layout reports as extended; without the flag the system names their numpad twins.
constexpr uint32_t kExtendedKeys[] = {0x25, 0x26, 0x27, 0x28, 0x21, 0x22, 0x23, 0x24, 0x2D, 0x2E,
                                      0x6F, 0x90, 0xA3, 0xA5, 0x5B, 0x5C, 0x5D, 0x2C, 0x13};
// Set above the eight scan-code bits; after KeyName's shift by 16 it lands in bit 24, the position
// where a key message's lParam carries the extended flag.
constexpr uint32_t kExtendedScanBit = 0x100;
// Size in chars of the stack buffer KeyName fills with the system's name; it is also passed as the
// buffer's capacity.
constexpr int kKeyNameCapacity = 256;

// A linear scan of the short list; true only for an exact match.
[[nodiscard]] bool IsExtended(uint32_t keyCode)
{
    for (uint32_t k : kExtendedKeys)
        if (k == keyCode) return true;
    return false;
}

// Built when the library loads. Each name is the standard virtual-key code's; the texts are
// kept scrambled in the binary like the plug-in's other words.
const std::map<uint32_t, std::string> keyNameTable = [] {
    // emplace keeps the first entry for a code, so a code listed twice would keep its first name.
    std::map<uint32_t, std::string> t;
    // Mouse-button codes are named here as well, so KeyName never has to ask the system about
    // them.
    t.emplace(0x01, ORVO_TEXT("LBUTTON")); t.emplace(0x02, ORVO_TEXT("RBUTTON"));
    t.emplace(0x03, ORVO_TEXT("CANCEL")); t.emplace(0x04, ORVO_TEXT("MBUTTON"));
    t.emplace(0x05, ORVO_TEXT("XBUTTON1")); t.emplace(0x06, ORVO_TEXT("XBUTTON2"));
    t.emplace(0x08, ORVO_TEXT("BACK")); t.emplace(0x09, ORVO_TEXT("TAB")); t.emplace(0x0C, ORVO_TEXT("CLEAR"));
    t.emplace(0x0D, ORVO_TEXT("ENTER")); t.emplace(0x10, ORVO_TEXT("SHIFT"));
    t.emplace(0x11, ORVO_TEXT("CTRL")); t.emplace(0x12, ORVO_TEXT("ALT")); t.emplace(0x13, ORVO_TEXT("PAUSE"));
    t.emplace(0x14, ORVO_TEXT("CAPS")); t.emplace(0x15, ORVO_TEXT("KANA/HANGUL"));
    t.emplace(0x16, ORVO_TEXT("IME ON")); t.emplace(0x17, ORVO_TEXT("JUNJA"));
    t.emplace(0x18, ORVO_TEXT("FINAL")); t.emplace(0x19, ORVO_TEXT("HANJA/KANJI"));
    t.emplace(0x1A, ORVO_TEXT("IME OFF")); t.emplace(0x1B, ORVO_TEXT("ESC"));
    t.emplace(0x1C, ORVO_TEXT("CONVERT")); t.emplace(0x1D, ORVO_TEXT("NONCONVERT"));
    t.emplace(0x1E, ORVO_TEXT("ACCEPT")); t.emplace(0x1F, ORVO_TEXT("MODECHANGE"));
    t.emplace(0x20, ORVO_TEXT("SPACE")); t.emplace(0x21, ORVO_TEXT("PGUP")); t.emplace(0x22, ORVO_TEXT("PGDN"));
    t.emplace(0x23, ORVO_TEXT("END")); t.emplace(0x24, ORVO_TEXT("HOME")); t.emplace(0x25, ORVO_TEXT("LEFT"));
    t.emplace(0x26, ORVO_TEXT("UP")); t.emplace(0x27, ORVO_TEXT("RIGHT")); t.emplace(0x28, ORVO_TEXT("DOWN"));
    t.emplace(0x29, ORVO_TEXT("SELECT")); t.emplace(0x2A, ORVO_TEXT("PRINT"));
    t.emplace(0x2B, ORVO_TEXT("EXECUTE")); t.emplace(0x2C, ORVO_TEXT("PRTSC"));
    t.emplace(0x2D, ORVO_TEXT("INS")); t.emplace(0x2E, ORVO_TEXT("DEL")); t.emplace(0x2F, ORVO_TEXT("HELP"));
    // Digit codes 0x30..0x39 are the ASCII digits that vk::Char('0')..vk::Char('9') produce;
    // 0x3A..0x40 are absent and go to the system.
    t.emplace(0x30, ORVO_TEXT("0")); t.emplace(0x31, ORVO_TEXT("1")); t.emplace(0x32, ORVO_TEXT("2"));
    t.emplace(0x33, ORVO_TEXT("3")); t.emplace(0x34, ORVO_TEXT("4")); t.emplace(0x35, ORVO_TEXT("5"));
    t.emplace(0x36, ORVO_TEXT("6")); t.emplace(0x37, ORVO_TEXT("7")); t.emplace(0x38, ORVO_TEXT("8"));
    // Letters start at 0x41: vk::Char('A') is 0x41 and shows as "A".
    t.emplace(0x39, ORVO_TEXT("9")); t.emplace(0x41, ORVO_TEXT("A")); t.emplace(0x42, ORVO_TEXT("B"));
    t.emplace(0x43, ORVO_TEXT("C")); t.emplace(0x44, ORVO_TEXT("D")); t.emplace(0x45, ORVO_TEXT("E"));
    t.emplace(0x46, ORVO_TEXT("F")); t.emplace(0x47, ORVO_TEXT("G")); t.emplace(0x48, ORVO_TEXT("H"));
    t.emplace(0x49, ORVO_TEXT("I")); t.emplace(0x4A, ORVO_TEXT("J")); t.emplace(0x4B, ORVO_TEXT("K"));
    t.emplace(0x4C, ORVO_TEXT("L")); t.emplace(0x4D, ORVO_TEXT("M")); t.emplace(0x4E, ORVO_TEXT("N"));
    t.emplace(0x4F, ORVO_TEXT("O")); t.emplace(0x50, ORVO_TEXT("P")); t.emplace(0x51, ORVO_TEXT("Q"));
    t.emplace(0x52, ORVO_TEXT("R")); t.emplace(0x53, ORVO_TEXT("S")); t.emplace(0x54, ORVO_TEXT("T"));
    t.emplace(0x55, ORVO_TEXT("U")); t.emplace(0x56, ORVO_TEXT("V")); t.emplace(0x57, ORVO_TEXT("W"));
    t.emplace(0x58, ORVO_TEXT("X")); t.emplace(0x59, ORVO_TEXT("Y")); t.emplace(0x5A, ORVO_TEXT("Z"));
    t.emplace(0x5B, ORVO_TEXT("LWIN")); t.emplace(0x5C, ORVO_TEXT("RWIN")); t.emplace(0x5D, ORVO_TEXT("APPS"));
    // The NUM0..NUM9 names at 0x60..0x69 keep these codes apart from the digit codes at 0x30.
    t.emplace(0x5F, ORVO_TEXT("SLEEP")); t.emplace(0x60, ORVO_TEXT("NUM0")); t.emplace(0x61, ORVO_TEXT("NUM1"));
    t.emplace(0x62, ORVO_TEXT("NUM2")); t.emplace(0x63, ORVO_TEXT("NUM3")); t.emplace(0x64, ORVO_TEXT("NUM4"));
    t.emplace(0x65, ORVO_TEXT("NUM5")); t.emplace(0x66, ORVO_TEXT("NUM6")); t.emplace(0x67, ORVO_TEXT("NUM7"));
    t.emplace(0x68, ORVO_TEXT("NUM8")); t.emplace(0x69, ORVO_TEXT("NUM9"));
    t.emplace(0x6A, ORVO_TEXT("MULTIPLY")); t.emplace(0x6B, ORVO_TEXT("ADD"));
    t.emplace(0x6C, ORVO_TEXT("SEPARATOR")); t.emplace(0x6D, ORVO_TEXT("SUBTRACT"));
    t.emplace(0x6E, ORVO_TEXT("DECIMAL")); t.emplace(0x6F, ORVO_TEXT("DIVIDE"));
    // F1..F24 run from 0x70 to 0x87, matching vk::F: F(12) is 0x70 + 11 = 0x7B, shown as "F12".
    t.emplace(0x70, ORVO_TEXT("F1")); t.emplace(0x71, ORVO_TEXT("F2")); t.emplace(0x72, ORVO_TEXT("F3"));
    t.emplace(0x73, ORVO_TEXT("F4")); t.emplace(0x74, ORVO_TEXT("F5")); t.emplace(0x75, ORVO_TEXT("F6"));
    t.emplace(0x76, ORVO_TEXT("F7")); t.emplace(0x77, ORVO_TEXT("F8")); t.emplace(0x78, ORVO_TEXT("F9"));
    t.emplace(0x79, ORVO_TEXT("F10")); t.emplace(0x7A, ORVO_TEXT("F11")); t.emplace(0x7B, ORVO_TEXT("F12"));
    t.emplace(0x7C, ORVO_TEXT("F13")); t.emplace(0x7D, ORVO_TEXT("F14")); t.emplace(0x7E, ORVO_TEXT("F15"));
    t.emplace(0x7F, ORVO_TEXT("F16")); t.emplace(0x80, ORVO_TEXT("F17")); t.emplace(0x81, ORVO_TEXT("F18"));
    t.emplace(0x82, ORVO_TEXT("F19")); t.emplace(0x83, ORVO_TEXT("F20")); t.emplace(0x84, ORVO_TEXT("F21"));
    t.emplace(0x85, ORVO_TEXT("F22")); t.emplace(0x86, ORVO_TEXT("F23")); t.emplace(0x87, ORVO_TEXT("F24"));
    t.emplace(0x90, ORVO_TEXT("NUMLOCK")); t.emplace(0x91, ORVO_TEXT("SCROLL"));
    // Sided modifier codes have names of their own beside the plain SHIFT, CTRL and ALT at
    // 0x10..0x12.
    t.emplace(0xA0, ORVO_TEXT("LSHIFT")); t.emplace(0xA1, ORVO_TEXT("RSHIFT"));
    t.emplace(0xA2, ORVO_TEXT("LCTRL")); t.emplace(0xA3, ORVO_TEXT("RCTRL"));
    t.emplace(0xA4, ORVO_TEXT("LALT")); t.emplace(0xA5, ORVO_TEXT("RALT"));
    t.emplace(0xA6, ORVO_TEXT("BROWSER BACK")); t.emplace(0xA7, ORVO_TEXT("BROWSER FORWARD"));
    t.emplace(0xA8, ORVO_TEXT("BROWSER REFRESH")); t.emplace(0xA9, ORVO_TEXT("BROWSER STOP"));
    t.emplace(0xAA, ORVO_TEXT("BROWSER SEARCH")); t.emplace(0xAB, ORVO_TEXT("BROWSER FAVORITES"));
    t.emplace(0xAC, ORVO_TEXT("BROWSER HOME")); t.emplace(0xAD, ORVO_TEXT("VOLUME MUTE"));
    t.emplace(0xAE, ORVO_TEXT("VOLUME DOWN")); t.emplace(0xAF, ORVO_TEXT("VOLUME UP"));
    t.emplace(0xB0, ORVO_TEXT("MEDIA NEXT")); t.emplace(0xB1, ORVO_TEXT("MEDIA PREV"));
    t.emplace(0xB2, ORVO_TEXT("MEDIA STOP")); t.emplace(0xB3, ORVO_TEXT("MEDIA PLAY"));
    t.emplace(0xB4, ORVO_TEXT("LAUNCH MAIL")); t.emplace(0xB5, ORVO_TEXT("LAUNCH MEDIA"));
    t.emplace(0xB6, ORVO_TEXT("LAUNCH APP1")); t.emplace(0xB7, ORVO_TEXT("LAUNCH APP2"));
    // The OEM codes keep their virtual-key names; because the table answers first, the system is
    // never asked for them.
    t.emplace(0xBA, ORVO_TEXT("OEM_1")); t.emplace(0xBB, ORVO_TEXT("OEM_PLUS"));
    t.emplace(0xBC, ORVO_TEXT("OEM_COMMA")); t.emplace(0xBD, ORVO_TEXT("OEM_MINUS"));
    t.emplace(0xBE, ORVO_TEXT("OEM_PERIOD")); t.emplace(0xBF, ORVO_TEXT("OEM_2"));
    t.emplace(0xC0, ORVO_TEXT("OEM_3")); t.emplace(0xDB, ORVO_TEXT("OEM_4"));
    t.emplace(0xDC, ORVO_TEXT("OEM_5")); t.emplace(0xDD, ORVO_TEXT("OEM_6"));
    t.emplace(0xDE, ORVO_TEXT("OEM_7")); t.emplace(0xDF, ORVO_TEXT("OEM_8"));
    t.emplace(0xE2, ORVO_TEXT("OEM_102")); t.emplace(0xE5, ORVO_TEXT("PROCESSKEY"));
    t.emplace(0xF6, ORVO_TEXT("ATTN")); t.emplace(0xF7, ORVO_TEXT("CRSEL"));
    t.emplace(0xF8, ORVO_TEXT("EXSEL")); t.emplace(0xF9, ORVO_TEXT("EREOF"));
    t.emplace(0xFA, ORVO_TEXT("PLAY")); t.emplace(0xFB, ORVO_TEXT("ZOOM")); t.emplace(0xFD, ORVO_TEXT("PA1"));
    t.emplace(0xFE, ORVO_TEXT("OEM_CLEAR"));
    // Codes in the gaps, for example 0x92 or 0xE0, have no entry here and are named by the system
    // in KeyName.
    return t;
}();

}  // namespace

// Returns the load-time map itself, not a copy.
const std::map<uint32_t, std::string>& KeyNameTable() { return keyNameTable; }

std::string PadButtonName(uint32_t padCode)
{
    switch (padCode) {
        case PadDpadUp: return ORVO_TEXT("D-pad up");
        case PadDpadDown: return ORVO_TEXT("D-pad down");
        case PadDpadLeft: return ORVO_TEXT("D-pad left");
        case PadDpadRight: return ORVO_TEXT("D-pad right");
        case PadLeftThumb: return ORVO_TEXT("Left stick click");
        case PadRightThumb: return ORVO_TEXT("Right stick click");
        case PadStart: return ORVO_TEXT("Start");
        case PadBack: return ORVO_TEXT("Back");
        case PadA: return "A";
        case PadB: return "B";
        case PadX: return "X";
        case PadY: return "Y";
        case PadShoulderA: return ORVO_TEXT("RB + A");
        case PadShoulderB: return ORVO_TEXT("RB + B");
        case PadShoulderX: return ORVO_TEXT("RB + X");
        case PadShoulderY: return ORVO_TEXT("RB + Y");
        // Any other code, keyboard codes included, yields an empty string, which tells the caller
        // the code is no pad button.
        default: return {};
    }
}

std::string KeyName(uint32_t keyCode)
{
    // The table is consulted first, so its name wins over whatever the system would give.
    const auto found = keyNameTable.find(keyCode);
    if (found != keyNameTable.end()) return found->second;
    // Only codes missing from the table get here; the scan code is looked up for the virtual key.
    uint32_t scan = platform::ScanCodeOfKey(keyCode);
    // Adds 0x100 before the shift, e.g. scan 0x4B becomes 0x14B.
    if (IsExtended(keyCode)) scan |= kExtendedScanBit;
    char text[kKeyNameCapacity];
    // The shift moves the scan code into bits 16..23 and the extended flag into bit 24: 0x14B <<
    // 16 gives 0x014B0000. A result below one, meaning no name or a failure, becomes "Unknown".
    if (platform::KeyNameText(static_cast<int32_t>(scan << 16), text, kKeyNameCapacity) < 1) return ORVO_TEXT("Unknown");
    // The buffer's text is copied into the returned string.
    return text;
}

}  // namespace orvo
