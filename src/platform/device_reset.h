#pragma once
// Keeping the plug-in's Direct3D objects alive across the host's device resets (leaving full
// screen, a new resolution). A reset is refused while objects of the device's default pool
// exist, so the plug-in hears of it before it runs and releases them, and after it to make
// them again.
#include <cstdint>

namespace orvo::platform {

struct DeviceResetWatch {
    // Before the host's reset runs: release everything of the default pool.
    void (*beforeReset)(void* context) = nullptr;
    // After it: on success width and height are the new back buffer's size.
    void (*afterReset)(void* context, bool succeeded, int32_t width, int32_t height) = nullptr;
    void* context = nullptr;
};

// Routes every reset of device through watch, from now on; resets of other devices pass
// straight through. A later call replaces the device and watch. False without a device.
bool WatchDeviceReset(void* device, const DeviceResetWatch& watch);

// Forgets the watch whose context this is (its owner goes away); resets then pass through.
void StopWatchingDeviceReset(void* context);

// A font's or a draw batch's own device objects, dropped before a reset and made again after.
void FontDeviceLost(void* font);
void FontDeviceReset(void* font);
void DrawBatchDeviceLost(void* batch);
void DrawBatchDeviceReset(void* batch);

}  // namespace orvo::platform
