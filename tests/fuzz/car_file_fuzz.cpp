// A car file of the host (INI): the car's camera points and fields of view.
#include "fuzz/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return orvo::fuzz::RunFuzzInput(orvo::fuzz::CheckCarFileReader, data, size);
}
