#pragma once
// Points one import of a loaded module (its import address table slot) at a stand-in for as
// long as the object lives, so a test can make a system call fail inside the real DLL.
#include <windows.h>

namespace orvo::test {

class ImportSwap {
public:
    ImportSwap(HMODULE module, const char* dll, const char* function, void* standIn);
    ~ImportSwap();
    ImportSwap(const ImportSwap&) = delete;
    ImportSwap& operator=(const ImportSwap&) = delete;

    // The function the slot held; null when the module does not import it.
    [[nodiscard]] void* Original() const { return original_; }

private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};

}  // namespace orvo::test
