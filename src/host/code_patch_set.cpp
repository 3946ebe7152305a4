/*
 * Writes each added stretch of host code in order, first saving the bytes it replaces. On the
 * first failed write it logs the failure and restores the stretches already touched, newest first.
 */
#include "host/code_patch_set.h"

#include "host_contract/host_memory.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {

void CodePatchSet::Add(const char* name, uint32_t address, std::span<const uint8_t> bytes)
{
    stretches_.push_back({name, address, {bytes.begin(), bytes.end()}, {}});
}

PatchStatus CodePatchSet::Apply()
{
    for (size_t i = 0; i < stretches_.size(); ++i) {
        Stretch& s = stretches_[i];
        const auto* code = HostPointer<const uint8_t>(s.address);
        // Original bytes are saved only when HostPointer gives a pointer; a stretch with none
        // saved is skipped when putting back.
        if (code) s.original.assign(code, code + s.bytes.size());
        const PatchStatus status = WriteProcessBytes(s.address, s.bytes.data(), s.bytes.size());
        if (status == PatchStatus::Written) continue;
        LogWrite(ORVO_TEXT("Game code at the %s (%08X) not changed: %s"), s.name, s.address, PatchStatusText(status));
        // A refused write may have landed part of its bytes; a refused protection landed none.
        const bool touched = status == PatchStatus::WriteRefused || status == PatchStatus::ReadBackDiffers;
        // For example, a WriteRefused on stretch 2 puts back stretches 2, 1 and 0, while a refused
        // protection puts back only 1 and 0.
        PutBack(touched ? i + 1 : i);
        return status;
    }
    return PatchStatus::Written;
}

void CodePatchSet::PutBack(size_t count)
{
    // Counts down from count - 1 to 0, undoing the latest write first; a failed put-back is logged
    // and the rest still run.
    for (size_t i = count; i-- > 0;) {
        const Stretch& s = stretches_[i];
        if (s.original.empty()) continue;
        const PatchStatus status = WriteProcessBytes(s.address, s.original.data(), s.original.size());
        if (status == PatchStatus::Written) continue;
        LogWrite(ORVO_TEXT("Game code at the %s (%08X) could not be put back: %s"), s.name, s.address,
                 PatchStatusText(status));
    }
}

}  // namespace orvo
