#include "host/orvo_camera_events.h"

#include "host/orvo_core.h"

namespace orvo {

void OrvoCameraEvents::ShowNotification(std::string_view text, float seconds)
{
    core_.ShowNotification(std::string(text), seconds);
}

void OrvoCameraEvents::ClearTransientOverlay()
{
    core_.notification.duration = 0.0f;
    core_.notification.visible = false;
}

}  // namespace orvo
