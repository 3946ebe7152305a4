#pragma once
// Unit tests run the core against the replacement host's image in this process: the fake
// system is pointed at it and the host pointers resolved afresh, as start-up does.
#include <cstdint>

#include "host_contract/host_pointers.h"
#include "platform/fake/fake_platform.h"
#include "sim_host.h"

namespace orvo::test {

// The game's window and the device in the host's renderer chain whose focus window it is.
struct HostScreen {
    uint32_t device;
    int32_t width, height;
    void* window;
};

inline void GiveHostADevice(sim::SimHost& host, const HostScreen& screen)
{
    fake::FakeWindow& w = fake::Window();
    w.handle = screen.window;
    w.focusDevice = reinterpret_cast<void*>(static_cast<uintptr_t>(screen.device));
    w.width = screen.width;
    w.height = screen.height;
    host.SetDevice(screen.device);
}

// The host image holds code, as a loaded game's does.
inline void MarkImageAsCode(const sim::SimHost& host)
{
    fake::System().executableRanges = {{host.Base(), sim::kImageSize}};
}

inline void AttachToHost(const sim::SimHost& host)
{
    fake::ResetSystem();
    fake::System().mainModuleBase = host.Base();
    MarkImageAsCode(host);
    Host() = HostPointers{};
    ResolveHostPointers();
}

// The device must be in place before the pointers resolve: they take the window from it.
inline void AttachToHost(sim::SimHost& host, const HostScreen& screen)
{
    fake::ResetSystem();
    fake::System().mainModuleBase = host.Base();
    MarkImageAsCode(host);
    GiveHostADevice(host, screen);
    Host() = HostPointers{};
    ResolveHostPointers();
}

}  // namespace orvo::test
