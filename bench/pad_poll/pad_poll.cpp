// Asking XInput for a slot with nothing plugged in, straight and through the plug-in's poll,
// which asks an absent slot at most once a second. Prints "<name>\t<nanoseconds per call>" lines
// (medians of batches: one call is below the timer's resolution under Wine).
#include <windows.h>
#include <xinput.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/gamepad.h"

namespace {

constexpr int kBatches = 101;
constexpr int kCallsPerBatch = 200;
constexpr DWORD kSlot = 3;  // the slot least likely to hold a pad

template <class Call>
double MedianNanoseconds(Call call)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> batches;
    for (int b = 0; b < kBatches; ++b) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        for (int i = 0; i < kCallsPerBatch; ++i) call();
        QueryPerformanceCounter(&end);
        batches.push_back(static_cast<double>(end.QuadPart - start.QuadPart) * 1e9 / frequency.QuadPart / kCallsPerBatch);
    }
    std::nth_element(batches.begin(), batches.begin() + kBatches / 2, batches.end());
    return batches[kBatches / 2];
}

}  // namespace

int main()
{
    XINPUT_STATE state{};
    const DWORD answer = XInputGetState(kSlot, &state);
    if (answer == ERROR_SUCCESS) {
        std::fprintf(stderr, "a pad is plugged into slot %lu: nothing absent to measure\n", kSlot);
        return 1;
    }
    const double direct = MedianNanoseconds([&] { XInputGetState(kSlot, &state); });
    orvo::platform::PadReading reading;
    const double throttled = MedianNanoseconds([&] { orvo::platform::PollGamepad(kSlot, reading); });
    std::printf("pad/XInputGetState, absent slot\t%.1f\n", direct);
    std::printf("pad/plug-in poll, absent slot\t%.1f\n", throttled);
    return 0;
}
