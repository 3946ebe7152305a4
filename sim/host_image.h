#pragma once
// The replacement host's memory: the main module's image (base+0x0 to base+0x1300000) and an
// arena for host objects, both at 32-bit addresses so host pointers stay 32 bits wide.
#include <cstddef>
#include <cstdint>

namespace orvo::sim {

inline constexpr uint32_t kImageSize = 0x1300000;

class HostImage {
public:
    // Maps (native) or adopts (Windows launcher) the image and reserves the arena.
    static HostImage& Instance();

    [[nodiscard]] uint32_t Base() const { return base_; }
    [[nodiscard]] uint32_t At(uint32_t offset) const { return base_ + offset; }
    // Zeroed host memory that lives for the process.
    [[nodiscard]] uint32_t Allocate(size_t size, size_t alignment = 16);
    // Forgets every arena allocation; the next Allocate hands out zeroed memory again.
    void ResetArena();

private:
    HostImage();
    uint32_t base_ = 0;
    uint32_t arena_ = 0;
    size_t arenaSize_ = 0;
    size_t arenaUsed_ = 0;
};

}  // namespace orvo::sim
