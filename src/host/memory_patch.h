#pragma once
// Writing into the host's code: raw bytes, hex-text patches, near jumps and calls.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvo {

// What became of one write into the host's code.
enum class PatchStatus {
    Written,            // in place, and the bytes read back as written
    NoTarget,           // no address, no bytes or nothing to write: nothing was tried
    OpenRefused,        // the own process could not be opened for writing
    ProtectionRefused,  // the range could not be made writable; nothing was written
    WriteRefused,       // the system refused the write, possibly part-way
    ReadBackDiffers,    // the write was reported done, but other bytes are there
};

[[nodiscard]] const char* PatchStatusText(PatchStatus status);

// Writes into the own process (unprotect, write, restore, flush), then reads the bytes back.
[[nodiscard]] PatchStatus WriteProcessBytes(uintptr_t address, const void* bytes, size_t length);

inline constexpr size_t kHexPatchCapacity = 64;

struct HexPatch {
    std::array<uint8_t, kHexPatchCapacity> bytes{};
    size_t length = 0;
};

// Pairs of digits, high nibble first; a non-hex digit counts as 0, an unpaired last digit is
// dropped, and anything past 64 bytes is cut.
[[nodiscard]] HexPatch ParseHexPatch(std::string_view text);
[[nodiscard]] PatchStatus WriteHexPatch(uintptr_t address, std::string_view text);

// E9 rel32: JMP to site + 5 + rel32; E8 rel32: CALL the same.
struct NearBranch {
    std::array<uint8_t, 5> bytes{};
};
inline constexpr uint8_t kNearJump = 0xE9;
inline constexpr uint8_t kNearCall = 0xE8;
[[nodiscard]] NearBranch EncodeNearJump(uint32_t site, uint32_t target);
[[nodiscard]] NearBranch EncodeNearCall(uint32_t site, uint32_t target);
// Where a near jump or call at site leads.
[[nodiscard]] uint32_t NearBranchTarget(uint32_t site, const uint8_t* bytes);

}  // namespace orvo
