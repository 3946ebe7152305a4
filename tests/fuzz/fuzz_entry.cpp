#include "fuzz/fuzz_entry.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/log.h"

namespace orvo::fuzz {
namespace {

// The log stays on, so every message a reader writes is formatted too; it is reopened before it
// reaches its line limit.
void KeepLogWriting()
{
    if (LogIsOpen() && LogLineCount() < kLogLineLimit - 1000) return;
    CloseLog();
    OpenLog("/dev/null");
}

}  // namespace

int RunFuzzInput(ReaderCheck check, const uint8_t* data, size_t size)
{
    KeepLogWriting();
    const std::string problem = check({reinterpret_cast<const char*>(data), size});
    if (problem.empty()) return 0;
    std::fprintf(stderr, "reader check failed: %s\n", problem.c_str());
    std::abort();
}

}  // namespace orvo::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvo::fuzz::PrepareReaders();
    return 0;
}
