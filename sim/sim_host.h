#pragma once
// The replacement host's data: the structures and pointer chains the plug-in reads, laid out
// at the addresses and offsets the real host uses, and the calls a test uses to drive them.
#include <cstdint>

#include "host_image.h"

namespace orvo::sim {

struct HostObjects {
    uint32_t gameModeBlock = 0;
    uint32_t raceState = 0;
    uint32_t stageOwner = 0;
    uint32_t stageInfo = 0;
    uint32_t carView = 0;
    uint32_t optionObject = 0;
    uint32_t sampleOwner = 0;
    uint32_t replayObject = 0;
    uint32_t cameraControl = 0;
    uint32_t cameraObject = 0;
    uint32_t renderer = 0;
    uint32_t rendererInner = 0;
};

class SimHost {
public:
    // Lays out fresh host objects in the arena and links them from the image.
    SimHost();

    [[nodiscard]] uint32_t Base() const { return image_.Base(); }
    [[nodiscard]] const HostObjects& Objects() const { return objects_; }

    // The value only; the host code that stores it (and the detour on it) is driven elsewhere.
    void WriteGameMode(int32_t mode);
    [[nodiscard]] int32_t GameMode() const;
    void SetHostCameraId(int32_t id);
    [[nodiscard]] int32_t HostCameraId() const;
    // Puts a device pointer at the end of the renderer chain (null removes the renderer).
    void SetDevice(uint32_t device);
    void RemoveRenderer();
    void SetReplayObjectLinked(bool linked);

    template <class T>
    [[nodiscard]] T Read(uint32_t address) const { return *reinterpret_cast<const T*>(static_cast<uintptr_t>(address)); }
    template <class T>
    void Write(uint32_t address, T value) { *reinterpret_cast<T*>(static_cast<uintptr_t>(address)) = value; }

private:
    HostImage& image_;
    HostObjects objects_;
};

}  // namespace orvo::sim
