// Time sources on Windows: GetTickCount, QueryPerformanceCounter, GetTimeFormatA.
#include "platform/clock.h"

#include <windows.h>

#include <ctime>

namespace orvo::platform {

// Milliseconds since the system started, in 32 bits, so it wraps after about 49.7 days.
uint32_t TickCountMs() { return GetTickCount(); }

int64_t PerformanceCounter()
{
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

int64_t PerformanceFrequency()
{
    LARGE_INTEGER value;
    QueryPerformanceFrequency(&value);
    return value.QuadPart;
}

int64_t SteadyNanoseconds()
{
    // Example: counter 25,000,000,010 at 10,000,000 per second gives 2500 whole seconds
    // (2,500,000,000,000 ns) plus 10 * 1e9 / 1e7 = 1000 ns.
    const int64_t counter = PerformanceCounter();
    const int64_t frequency = PerformanceFrequency();
    // Split to keep counter * 1e9 from overflowing on long uptimes.
    return (counter / frequency) * 1000000000LL + (counter % frequency) * 1000000000LL / frequency;
}

bool FormatLocalTime(char* out, int capacity)
{
    if (!out || capacity <= 0) return false;
    out[0] = '\0';
    // A null time means the current local time; the trailing space is part of the text. The call
    // returns 0 when it fails, including when capacity is too small.
    if (GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, "HH:mm:ss ", out, capacity) == 0) {
        out[0] = '\0';
        return false;
    }
    return true;
}

bool FormatLocalDate(char* out, int capacity)
{
    if (!out || capacity <= 0) return false;
    out[0] = '\0';
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_s(&local, &now) != 0) return false;
    // strftime returns 0 when YYYYMMDD and its terminator do not fit (capacity under 9), which
    // becomes false.
    return std::strftime(out, static_cast<size_t>(capacity), "%Y%m%d", &local) != 0;
}

}  // namespace orvo::platform
