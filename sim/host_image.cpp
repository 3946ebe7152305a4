/*
 * Reserves the host's memory at 32-bit addresses: the main module's image plus a bump arena, which
 * follows the image natively and sits in its own allocation on Windows. Instance builds the single
 * object on first use, and the process aborts if placement fails; Allocate then hands out zeroed,
 * aligned slices, and ResetArena rewinds them all at once.
 */
#include "host_image.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace orvo::sim {
namespace {

constexpr size_t kArenaSize = 48u << 20;

}  // namespace

HostImage& HostImage::Instance()
{
    static HostImage image;
    return image;
}

HostImage::HostImage()
{
    arenaSize_ = kArenaSize;
#ifdef _WIN32
    // Inside the launcher the host image is its zero-filled section; any other executable
    // (the Windows unit tests) gets fresh memory instead.
    HMODULE module = GetModuleHandleA(nullptr);
    const bool launcher = GetProcAddress(module, "OrvoHostImage") != nullptr;
    if (launcher) {
        base_ = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(module));
        DWORD previous = 0;
        // The launcher's first 0x4000 bytes keep their loaded protection; everything above them
        // becomes writable and executable.
        VirtualProtect(reinterpret_cast<void*>(base_ + 0x4000), kImageSize - 0x4000, PAGE_EXECUTE_READWRITE, &previous);
    } else {
        base_ = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(
            VirtualAlloc(nullptr, kImageSize, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE)));
    }
    arena_ = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(
        VirtualAlloc(nullptr, kArenaSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)));
#else
    // Below 2 GiB so every host pointer fits in 32 bits.
    for (uintptr_t candidate = 0x20000000; candidate < 0x70000000; candidate += 0x4000000) {
        // MAP_FIXED_NOREPLACE refuses a range already in use; a kernel that treats the flag as a
        // plain hint may map elsewhere, and that mapping is released below before the next 64 MiB
        // step is tried.
        void* p = mmap(reinterpret_cast<void*>(candidate), kImageSize + kArenaSize,
                       PROT_READ | PROT_WRITE | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        if (p == reinterpret_cast<void*>(candidate)) {
            base_ = static_cast<uint32_t>(candidate);
            arena_ = base_ + kImageSize;
            break;
        }
        if (p != MAP_FAILED) munmap(p, kImageSize + kArenaSize);
    }
#endif
    if (!base_ || !arena_) {
        std::fprintf(stderr, "replacement host: could not place the host image\n");
        std::abort();
    }
}

uint32_t HostImage::Allocate(size_t size, size_t alignment)
{
    // Rounds up to the alignment: with 20 bytes used and alignment 16, start is 32, and an 8-byte
    // request leaves 40 used.
    size_t start = (arenaUsed_ + alignment - 1) / alignment * alignment;
    if (start + size > arenaSize_) {
        std::fprintf(stderr, "replacement host: arena exhausted\n");
        std::abort();
    }
    arenaUsed_ = start + size;
    // Zeroing here, not in ResetArena, is what makes reused memory come back zeroed.
    std::memset(reinterpret_cast<void*>(static_cast<uintptr_t>(arena_ + start)), 0, size);
    return arena_ + static_cast<uint32_t>(start);
}

void HostImage::ResetArena()
{
    arenaUsed_ = 0;
}

}  // namespace orvo::sim
