// The menus' compass and sound items and the tour's compass step.
#include "host/orvo_core.h"

namespace orvo {

void OrvoCore::ConnectCompassAndSoundLinks(MenuLinks&) {}

void OrvoCore::ShowCompassForTour(bool) {}

}  // namespace orvo
