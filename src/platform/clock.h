#pragma once
// Time sources. Everything above the platform layer reads time through here so tests can drive it.
#include <cstdint>

namespace orvo::platform {

// Milliseconds since system start, wrapping at 2^32.
[[nodiscard]] uint32_t TickCountMs();
[[nodiscard]] int64_t PerformanceCounter();
[[nodiscard]] int64_t PerformanceFrequency();
// Monotonic nanoseconds; only differences are meaningful.
[[nodiscard]] int64_t SteadyNanoseconds();
// Local wall-clock time as "HH:mm:ss " through the system's formatter; false leaves out empty.
bool FormatLocalTime(char* out, int capacity);
// Today's local calendar date as "YYYYMMDD"; false leaves out empty.
bool FormatLocalDate(char* out, int capacity);

}  // namespace orvo::platform
