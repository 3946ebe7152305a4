/*
 * Both pointers start at do-nothing defaults, so calls made before they are repointed select
 * nothing and measure 0.
 */
#include "host/host_calls.h"

namespace orvo::host_calls {
namespace {

void SelectNothing(HostAddress, int32_t, int32_t) {}
float NoDistance(HostAddress) { return 0.0f; }

}  // namespace

void (*SelectHostCamera)(HostAddress cameraObject, int32_t cameraId, int32_t tag) = SelectNothing;
float (*ReferenceDistance)(HostAddress input) = NoDistance;

}  // namespace orvo::host_calls
