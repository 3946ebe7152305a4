#pragma once
// Writing into the host's code: raw bytes, hex-text patches, near jumps and calls.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvo {

// Writes into the own process (unprotect, write, restore, flush). False on any failure.
bool WriteProcessBytes(uintptr_t address, const void* bytes, size_t length);

inline constexpr size_t kHexPatchCapacity = 64;

struct HexPatch {
    std::array<uint8_t, kHexPatchCapacity> bytes{};
    size_t length = 0;
};

// Pairs of digits, high nibble first; a non-hex digit counts as 0, an unpaired last digit is
// dropped, and anything past 64 bytes is cut.
[[nodiscard]] HexPatch ParseHexPatch(std::string_view text);
bool WriteHexPatch(uintptr_t address, std::string_view text);

// E9/E8 followed by the 32-bit displacement target - (site + 5).
struct NearBranch {
    std::array<uint8_t, 5> bytes{};
};
[[nodiscard]] NearBranch EncodeNearJump(uint32_t site, uint32_t target);
[[nodiscard]] NearBranch EncodeNearCall(uint32_t site, uint32_t target);
// Where a near jump or call at site leads.
[[nodiscard]] uint32_t NearBranchTarget(uint32_t site, const uint8_t* bytes);

}  // namespace orvo
