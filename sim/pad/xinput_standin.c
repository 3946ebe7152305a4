/* The replacement host's gamepad: a stand-in for XInput 1.3 that the game's folder holds, so
 * the plug-in's own XInputGetState call (Windows looks in the application's folder first)
 * reads a pad the scripted run moves. No pad is connected until the host sets a state.
 * Only the calls the plug-in makes exist. */
#include <windows.h>
#include <xinput.h>

static XINPUT_STATE padState;
static LONG padConnected;

__declspec(dllexport) DWORD WINAPI XInputGetState(DWORD index, XINPUT_STATE* state)
{
    if (index != 0 || !padConnected) return ERROR_DEVICE_NOT_CONNECTED;
    if (!state) return ERROR_BAD_ARGUMENTS;
    *state = padState;
    return ERROR_SUCCESS;
}

__declspec(dllexport) DWORD WINAPI XInputSetState(DWORD index, XINPUT_VIBRATION* vibration)
{
    (void)vibration;
    return index == 0 && padConnected ? ERROR_SUCCESS : ERROR_DEVICE_NOT_CONNECTED;
}

__declspec(dllexport) void WINAPI XInputEnable(BOOL enable) { (void)enable; }

/* The host's side: pad 0 connects with this state; every change is a new packet. */
__declspec(dllexport) void __cdecl OrvoSimSetPad(const XINPUT_GAMEPAD* pad)
{
    padState.Gamepad = *pad;
    padState.dwPacketNumber++;
    padConnected = 1;
}
