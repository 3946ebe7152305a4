// The Direct3D test DLL's entry, called by the replacement host's launcher with the rest of its
// command line (GoogleTest flags).
#include <gtest/gtest.h>

#include <cstdlib>

extern "C" __declspec(dllexport) int SimMain(const char*)
{
    testing::InitGoogleTest(&__argc, __argv);
    return RUN_ALL_TESTS();
}
