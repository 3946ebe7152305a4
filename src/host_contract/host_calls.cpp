/*
 * Defines the three host-call pointers, each starting at a do-nothing function that returns zero
 * until a registration points it at real host code.
 */
#include "host_contract/host_calls.h"

namespace orvo::host_calls {
namespace {

void NoSelect(HostAddress, int32_t, int32_t) {}
float NoDistance(HostAddress) { return 0.0f; }
uint32_t NoZoom(uint32_t, uint32_t, uint32_t, uint32_t) { return 0; }

}  // namespace

void (*SelectHostCamera)(HostAddress, int32_t, int32_t) = &NoSelect;
float (*ReferenceDistance)(HostAddress) = &NoDistance;
uint32_t (*HostZoom)(uint32_t, uint32_t, uint32_t, uint32_t) = &NoZoom;

}  // namespace orvo::host_calls
