// Real calls into the host's functions (32-bit build only).
#include "host/abi.h"
#include "host_contract/host_calls.h"
#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"

namespace {

using namespace orvo;

// base+0x87680: thiscall on the camera object, (camera id, tag), ret 8.
using SelectFn = void(ORVO_THISCALL*)(void* cameraObject, int32_t cameraId, int32_t tag);
// base+0x10A4F0: cdecl, one 32-bit argument, float result.
using DistanceFn = float(__attribute__((cdecl))*)(uint32_t input);
// base+0x73E30: cdecl, four 32-bit arguments.
using ZoomFn = uint32_t(__attribute__((cdecl))*)(uint32_t, uint32_t, uint32_t, uint32_t);

template <class Fn>
Fn HostFunction(uint32_t offset)
{
    return Host().base ? reinterpret_cast<Fn>(static_cast<uintptr_t>(Host().base + offset)) : nullptr;
}

void SelectHostCamera(HostAddress cameraObject, int32_t cameraId, int32_t tag)
{
    if (auto fn = HostFunction<SelectFn>(host_layout::kCameraSelectFunction); fn && cameraObject)
        fn(HostPointer<void>(cameraObject), cameraId, tag);
}

float ReferenceDistance(HostAddress input)
{
    auto fn = HostFunction<DistanceFn>(host_layout::kReferenceDistanceFunction);
    return fn ? fn(input) : 0.0f;
}

uint32_t HostZoom(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    auto fn = HostFunction<ZoomFn>(host_layout::kZoomFunction);
    return fn ? fn(a, b, c, d) : 0;
}

struct HostCallRegistration {
    HostCallRegistration()
    {
        host_calls::SelectHostCamera = &SelectHostCamera;
        host_calls::ReferenceDistance = &ReferenceDistance;
        host_calls::HostZoom = &HostZoom;
    }
} registration;

}  // namespace
