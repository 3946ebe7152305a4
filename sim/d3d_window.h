#pragma once
// The replacement host's picture: a real window with a Direct3D 9 device (Windows build only;
// elsewhere Ok() is false). A host frame clears the game picture, begins the scene, draws the
// game's picture, sets the render states the game leaves for its overlay, runs the host's
// per-frame code, ends the scene and presents. The back buffer can be saved as PNG and pictures read back as pixels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvo::sim {

class SimHost;

// The raw mouse packets the game's window received: how many, and the last one.
struct RawMouseRecord {
    uint32_t packets = 0;
    int32_t lastX = 0, lastY = 0;
    uint16_t buttonFlags = 0;
};

class D3DWindow {
public:
    // The client area is width x height, and so is the back buffer.
    D3DWindow(int32_t width, int32_t height);
    ~D3DWindow();
    D3DWindow(const D3DWindow&) = delete;
    D3DWindow& operator=(const D3DWindow&) = delete;

    [[nodiscard]] bool Ok() const { return device_ != nullptr; }
    [[nodiscard]] void* Device() const { return device_; }
    [[nodiscard]] void* Window() const { return window_; }
    [[nodiscard]] int32_t Width() const { return width_; }
    [[nodiscard]] int32_t Height() const { return height_; }

    // WM_INPUT messages the window's own procedure has received, over all windows.
    [[nodiscard]] static uint32_t RawInputMessages();

    // What the window's own procedure saw of raw mouse input (all windows of the class).
    [[nodiscard]] static const RawMouseRecord& LastRawMouse();

    // Puts the device at the end of the host's renderer chain, where the plug-in finds it.
    void PlantInto(SimHost& host) const;
    // One host frame around hostCode, the game's own picture (scene) drawn first; false when
    // the device refused the scene. A frame nobody watches can skip presenting.
    bool Frame(const std::function<void()>& hostCode, const std::function<void()>& scene = {}, bool present = true);
    // The host's own device reset, as the game makes one when it leaves full screen or changes
    // resolution: the window and the back buffer take the new size. False when the device
    // refused it (the size stays).
    bool Reset(int32_t width, int32_t height);
    // Keeps a buffer of the host's own in the device's default pool, which makes every reset
    // fail while it lives: a game that forgot one.
    void HoldDefaultPoolBuffer(bool hold);
    bool SaveBackBuffer(const std::string& pngPath) const;
    // Reads a picture file into rows of 0xAARRGGBB pixels.
    bool ReadPicture(const std::string& path, int32_t& width, int32_t& height, std::vector<uint32_t>& pixels) const;
    // The back buffer as it stands, in rows of 0xXXRRGGBB pixels (width x height); much faster
    // than a picture file for tests that only look.
    bool ReadBackBuffer(std::vector<uint32_t>& pixels) const;

    // The game picture behind the overlay.
    static constexpr uint32_t kSceneColor = 0xFF3A6EA5;

private:
    int32_t width_;
    int32_t height_;
    void* window_ = nullptr;
    void* direct3d_ = nullptr;
    void* device_ = nullptr;
    void* heldBuffer_ = nullptr;
};

}  // namespace orvo::sim
