#pragma once
// Stretches of host code written as one: when a write fails, each stretch already written, and
// the failed one (it may be half-written), gets the host's original bytes back, so the host
// never runs a half-patched routine.
#include <cstdint>
#include <span>
#include <vector>

#include "host/memory_patch.h"

namespace orvo {

class CodePatchSet {
public:
    // Written in the order added; name is for the log.
    void Add(const char* name, uint32_t address, std::span<const uint8_t> bytes);
    // Written when every stretch was; otherwise the first failure, logged with what came back.
    [[nodiscard]] PatchStatus Apply();

private:
    struct Stretch {
        const char* name;
        uint32_t address;
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> original;
    };
    void PutBack(size_t count);

    std::vector<Stretch> stretches_;
};

}  // namespace orvo
