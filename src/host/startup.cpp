// The one-time start-up sequence run by the host's first name query.
#include "host/host_pointers.h"
#include "host/orvo_core.h"

namespace orvo {

void OrvoCore::RunStartup()
{
    ResolveHostPointers();
    // The camera work block (clock and runtime) is part of the engine itself.
    camera.Start();  // the attached camera is current from the start
    const HostPointers& host = Host();
    windowWidth = static_cast<float>(host.windowRect.Width());
    windowHeight = static_cast<float>(host.windowRect.Height());
    initialised = true;
}

}  // namespace orvo
