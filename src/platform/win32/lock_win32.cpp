// The lock is a critical section.
#include "platform/lock.h"

#include <new>
#include <windows.h>

namespace orvo::platform {

// The critical section is built in place in storage_, so the assert demands that it fit in 64
// bytes.
static_assert(sizeof(CRITICAL_SECTION) <= 64);

// It is constructed in place before being initialized; the destructor only deletes the section.
Lock::Lock() { InitializeCriticalSection(new (storage_) CRITICAL_SECTION); }
Lock::~Lock() { DeleteCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(storage_)); }
void Lock::Enter() { EnterCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(storage_)); }
void Lock::Leave() { LeaveCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(storage_)); }

}  // namespace orvo::platform
