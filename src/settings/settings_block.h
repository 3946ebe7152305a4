#pragma once
// The live settings: one block of 197 32-bit words that menus and files edit in place through
// pointers to its members. Flags are one byte and sit side by side; each member keeps its place
// for the life of the process. New settings take words from the reserve at the end.
#include <cstdint>

namespace orvo {

struct Settings {
    // Plug-in and front-end page
    uint8_t pluginEnabled = 1;
    uint8_t tutorialDone = 0;
    uint8_t logHotkeys = 0;
    uint8_t keepFreeCameraView = 0;
    uint8_t keepAttachedView = 0;
    uint8_t gamepadMenuKeys = 1;
    uint8_t compassOnAttached = 0;
    uint8_t compassOnPath = 0;
    int32_t freeCamMode = 0;  // the control scheme (settings/control_schemes.h)
    float globalFieldOfView = 75.0f;
    int32_t menuOpacity = 105;

    // Free camera: keyboard and inertia
    int32_t freeCamInertia = 0;
    float freeCamMaxSpeed = 20.0f;
    float freeCamMinSpeed = 0.2f;
    float freeCamSpeedLimit = 300.0f;
    float freeCamAxisAccel = 0.05f;
    float freeCamLateralSpeed = 18.0f;
    float freeCamVerticalSpeed = 4.0f;
    float inertiaForwardAccel = 0.35f;
    float inertiaLateralAccel = 0.3f;
    uint8_t inertiaLateral = 0;
    uint8_t inertiaVertical = 1;
    uint8_t mouseInvertY = 0;
    uint8_t mousePanInvert = 1;

    // Free camera: mouse and wheel
    float mouseSensitivity = 0.5f;
    float mouseLookScale = 0.004f;
    float mouseAcceleration = 0.4f;
    float mouseSmoothing = 5.0f;
    float mousePanScale = 0.06f;
    float wheelStepSlow = 0.005f;
    float wheelStepFast = 0.05f;
    float wheelZoomStep = 0.008f;
    float fovZoomSmoothing = 3.0f;
    float fovMin = 0.5f;
    float fovMax = 180.0f;
    float zoomMin = 0.01f;
    float zoomMax = 5.0f;

    // Gamepad
    int32_t gamepadIndex = 0;
    float gamepadDeadZone = 0.15f;
    float gamepadLookSpeed = 3.7699115f;
    float gamepadLookSmoothing = 0.34f;
    float gamepadYawSpeed = 0.8f;
    float gamepadPitchSpeed = 0.35f;
    float gamepadResponseExponent = 3.0f;
    float gamepadMoveSpeed = 0.25f;
    float gamepadTriggerAccel = 0.25f;
    float gamepadMaxSpeed = 100.0f;
    float gamepadFovStep = 0.2f;
    float gamepadRollStep = 0.01f;
    float gamepadZoomStep = 0.02f;
    uint8_t gamepadSmoothLook = 0;
    uint8_t pathBanking = 0;
    uint8_t flagReserve[2] = {};

    // Trackside scenes and placement
    float sceneSpacing = 150.0f;
    float sceneSideOffset = 3.5f;
    float freeCamPlaceAhead = 100.0f;

    // Recorded path playback
    float pathBankGain = 1.6f;
    float pathBankLimit = 0.7853982f;
    float pathBankSmoothing = 10.0f;
    float pathPitchOffset = 0.0f;

    uint32_t reserve[148] = {};
};

static_assert(sizeof(Settings) == 197 * 4, "the settings block is 197 words");

// The block every part of the plug-in reads and edits.
Settings& LiveSettings();
// The factory defaults.
[[nodiscard]] const Settings& DefaultSettings();

}  // namespace orvo
