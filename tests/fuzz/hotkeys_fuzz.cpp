// The hotkey file (TOML).
#include "fuzz/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return orvo::fuzz::RunFuzzInput(orvo::fuzz::CheckHotkeyReader, data, size);
}
