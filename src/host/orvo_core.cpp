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

void OrvoCore::ShowNotification(std::string text, float seconds)
{
    notification.text = std::move(text);
    notification.duration = seconds;
    notification.startTime = InterfaceSeconds();
    notification.visible = true;
}

}  // namespace orvo
