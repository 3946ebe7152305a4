// The host's car list (INI): the car file it names for a car.
#include "fuzz/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return orvo::fuzz::RunFuzzInput(orvo::fuzz::CheckCarListReader, data, size);
}
