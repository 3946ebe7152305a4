#pragma once
// The overlay on the fake graphics device: a started renderer with the overlay's fonts, and a
// clean shared left/right rate limiter.
#include <gtest/gtest.h>

#include "overlay/menu.h"
#include "overlay/overlay_controller.h"
#include "overlay/overlay_renderer.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_platform.h"

namespace orvo::test {

inline void* const kFakeDevice = reinterpret_cast<void*>(0x5000);
inline const char* const kOverlayTexture = "data/textures/overlay.png";

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSystem();
        SharedChangeStamps() = ChangeStamps{};
    }
    void TearDown() override { StopRenderer(); }

    // The overlay as start-up makes it, on a client area of width x height.
    OverlayRenderer& StartOverlay(int32_t width, int32_t height)
    {
        controller.Init(kFakeDevice, {0, 0, width, height}, kOverlayTexture, 105);
        return *ActiveRenderer();
    }

    [[nodiscard]] static fake::FakeGraphics& Gfx() { return fake::Graphics(); }

    OverlayController controller;
};

}  // namespace orvo::test
