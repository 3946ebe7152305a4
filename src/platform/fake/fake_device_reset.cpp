// Device resets on the fake device: the host's reset is a call a test makes.
#include "platform/device_reset.h"
#include "platform/fake/fake_graphics.h"

namespace orvo::fake {

void SimulateDeviceReset(bool succeeds, int32_t width, int32_t height)
{
    // The watch is copied before either callback runs, so a callback that stops or replaces the
    // watch still lets this reset finish with the pair it started with.
    const platform::DeviceResetWatch watch = Graphics().resetWatch;
    // Without a watched device nothing is called; WatchDeviceReset sets one and
    // StopWatchingDeviceReset clears it.
    if (!Graphics().watchedDevice) return;
    if (watch.beforeReset) watch.beforeReset(watch.context);
    // A failed reset reports a 0 x 0 back buffer, whatever size the test passed.
    if (watch.afterReset) watch.afterReset(watch.context, succeeds, succeeds ? width : 0, succeeds ? height : 0);
}

}  // namespace orvo::fake

namespace orvo::platform {

bool WatchDeviceReset(void* device, const DeviceResetWatch& watch)
{
    if (!device) return false;
    fake::Graphics().watchedDevice = device;
    fake::Graphics().resetWatch = watch;
    return true;
}

void StopWatchingDeviceReset(void* context)
{
    // Only the owner of the current watch can clear it; a context from a watch that was already
    // replaced leaves the newer watch in place.
    if (fake::Graphics().resetWatch.context != context) return;
    fake::Graphics().watchedDevice = nullptr;
    fake::Graphics().resetWatch = {};
}

namespace {

fake::FakeFont* FontOf(void* handle) { return const_cast<fake::FakeFont*>(fake::Graphics().Font(handle)); }

}  // namespace

void FontDeviceLost(void* font)
{
    if (fake::FakeFont* f = FontOf(font)) f->lost = true;
}

void FontDeviceReset(void* font)
{
    if (fake::FakeFont* f = FontOf(font)) f->lost = false;
}

void DrawBatchDeviceLost(void* batch)
{
    if (auto* b = const_cast<fake::FakeBatch*>(fake::Graphics().Batch(batch))) b->lost = true;
}

void DrawBatchDeviceReset(void* batch)
{
    if (auto* b = const_cast<fake::FakeBatch*>(fake::Graphics().Batch(batch))) b->lost = false;
}

}  // namespace orvo::platform
