#include "host/orvo_core.h"

#include "platform/clock.h"

namespace orvo {

OrvoCore::OrvoCore()
    : performanceFrequency(platform::PerformanceFrequency()),
      performanceStart(platform::PerformanceCounter())
{
    camera.SetEvents(&cameraEvents);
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
