#pragma once
// The libFuzzer side shared by every target: set-up once, and a reader's problem stops the run
// the way a crash would.
#include <cstddef>
#include <cstdint>

#include "fuzz/reader_checks.h"

namespace orvo::fuzz {

int RunFuzzInput(ReaderCheck check, const uint8_t* data, size_t size);

}  // namespace orvo::fuzz
