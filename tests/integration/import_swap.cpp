/*
 * Swaps one import address table entry of a loaded module for the lifetime of an ImportSwap. The
 * constructor walks the module's import directory to the slot for dll!function, keeps the pointer
 * it held and writes the new one. The destructor writes the kept pointer back. Both writes go
 * through Store.
 */
#include "import_swap.h"

#include <cstring>

namespace orvo::test {
namespace {

// The import address table slot of dll!function in module, or null.
void** FindSlot(HMODULE module, const char* dll, const char* function)
{
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // A module with no import directory has no slots to search.
    if (!imports.VirtualAddress) return nullptr;
    // The descriptor list ends with an entry whose Name is zero. DLL names compare without regard
    // to case, function names with it.
    for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name; ++d) {
        if (_stricmp(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
        // OriginalFirstThunk lists the names and FirstThunk the bound addresses, index for index,
        // so both pointers step together.
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // Imports by ordinal carry no name, so they can never match.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

void Store(void** slot, void* value)
{
    DWORD previous = 0;
    // The table's page may be read-only. previous receives its protection so the second call can
    // put it back.
    VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &previous);
    *slot = value;
    VirtualProtect(slot, sizeof(void*), previous, &previous);
}

}  // namespace

ImportSwap::ImportSwap(HMODULE module, const char* dll, const char* function, void* standIn)
{
    if (!module) return;
    slot_ = FindSlot(module, dll, function);
    // When the import is not found, slot_ and original_ stay null and the destructor writes
    // nothing.
    if (!slot_) return;
    original_ = *slot_;
    Store(slot_, standIn);
}

ImportSwap::~ImportSwap()
{
    if (slot_) Store(slot_, original_);
}

}  // namespace orvo::test
