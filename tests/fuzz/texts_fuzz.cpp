// The text catalogue (TOML), with the key names its texts expand to.
#include "fuzz/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return orvo::fuzz::RunFuzzInput(orvo::fuzz::CheckTextCatalogueReader, data, size);
}
