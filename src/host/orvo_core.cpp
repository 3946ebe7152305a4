#include "host/orvo_core.h"

#include "input/input_window_proc.h"
#include "platform/clock.h"
#include "platform/device_reset.h"

namespace orvo {

OrvoCore::OrvoCore()
    : liveSettings(LiveSettings()),
      hotkeyList(HotkeyList::Instance()),
      performanceFrequency(platform::PerformanceFrequency()),
      performanceStart(platform::PerformanceCounter())
{
    camera.SetEvents(&cameraEvents);
    input.dispatcher.logFiredKeys = &liveSettings.logHotkeys;
}

// The system's calls into a core that is gone must reach nothing: a later device may reuse the
// address, and the window keeps sending messages.
OrvoCore::~OrvoCore()
{
    platform::StopWatchingDeviceReset(this);
    DisconnectInputReceiver(input);
}

OrvoCore& Core()
{
    static OrvoCore core;
    return core;
}

float OrvoCore::InterfaceSeconds()
{
    return static_cast<float>(platform::TickCountMs()) / 1000.0f;
}

void OrvoCore::ShowNotification(std::string_view text, float seconds)
{
    overlay.notification.Show(text, seconds, InterfaceSeconds());
}

}  // namespace orvo
