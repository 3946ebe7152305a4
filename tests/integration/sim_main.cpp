// Entry of the test DLLs the replacement host loads, called by its launcher with the rest of its
// command line (GoogleTest flags).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>

extern "C" __declspec(dllexport) int SimMain(const char*)
{
    testing::InitGoogleTest(&__argc, __argv);
    const int result = RUN_ALL_TESTS();
    // The verdict is in; end here rather than through the unload pass. Under Wine the server
    // kills a process whose display-driver teardown outlasts its short exit grace, and on a
    // busy machine that turned passed runs into killed ones.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
    return result;
}
