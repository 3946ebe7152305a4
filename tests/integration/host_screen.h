#pragma once
// The replacement host's window as a player and a camera see it: keys pressed on the host's
// window, host frames drawn and saved as pictures, and the saved pixels read back. Lengths are
// percentages of the window's height, as the overlay lays itself out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "d3d_window.h"
#include "picture.h"
#include "player_input.h"
#include "session.h"

namespace orvo::test {

// A fresh installation (no settings file, so the tour has never run) with the plug-in started
// on the window's device. The tour stores its flag, so the file goes again at the end and later
// processes start fresh too.
class FreshInstallation {
public:
    explicit FreshInstallation(const sim::D3DWindow& window)
    {
        std::remove(SettingsFile().c_str());
        window.PlantInto(TheSession().host);
        StartedSession();
    }
    ~FreshInstallation() { std::remove(SettingsFile().c_str()); }
    FreshInstallation(const FreshInstallation&) = delete;
    FreshInstallation& operator=(const FreshInstallation&) = delete;

private:
    static std::string SettingsFile() { return sim::HostFolder() + "\\Plugins\\Orvo\\settings.ini"; }
};

class HostScreen {
public:
    explicit HostScreen(sim::D3DWindow& window) : window_(window), input_(window.Window()) {}

    void Press(uint32_t key, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            input_.KeyDown(key);
            input_.KeyUp(key);
        }
    }
    void Hold(uint32_t key, bool down)
    {
        if (down)
            input_.KeyDown(key);
        else
            input_.KeyUp(key);
    }

    // Draws a host frame, saves it as <name>.png and reads it back.
    void Shoot(const std::string& name)
    {
        Session& s = TheSession();
        ASSERT_TRUE(window_.Frame([&s] { s.code.RunFrame(); }));
        picture_ = SaveAndReadBack(window_, name + ".png");
        ASSERT_EQ(picture_.Width(), window_.Width());
        ASSERT_EQ(picture_.Height(), window_.Height());
    }

    [[nodiscard]] const std::vector<uint32_t>& Pixels() const { return picture_.Pixels(); }
    [[nodiscard]] int32_t TextPixels(const Box& b) const { return picture_.TextPixels(b); }

    // Every changed pixel lies inside one of the boxes.
    void ExpectNothingOutside(const std::vector<Box>& allowed, const std::string& name) const
    {
        const Picture& p = picture_;
        int32_t outside = 0, firstX = -1, firstY = -1;
        for (int32_t y = 0; y < p.Height(); ++y)
            for (int32_t x = 0; x < p.Width(); ++x) {
                if (!p.Drawn(x, y)) continue;
                bool inside = false;
                for (const Box& b : allowed)
                    inside = inside || (x >= p.Px(b.left) && x < p.Px(b.right) + 1 && y >= p.Px(b.top) && y < p.Px(b.bottom) + 1);
                if (inside) continue;
                if (outside++ == 0) firstX = x, firstY = y;
            }
        EXPECT_EQ(outside, 0) << name << ": first at (" << firstX << ", " << firstY << ")";
    }

private:
    sim::D3DWindow& window_;
    sim::PlayerInput input_;
    Picture picture_;
};

}  // namespace orvo::test
