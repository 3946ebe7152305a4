#pragma once
// Contrast as accessibility guidelines measure it: the relative luminance of sRGB colours and
// the ratio (lighter + 0.05) / (darker + 0.05), from 1 (none) to 21 (black on white).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "overlay/overlay_units.h"

namespace orvo::test {

struct Colour {
    double r = 0, g = 0, b = 0;  // 0..255
};

[[nodiscard]] inline Colour FromRgb(uint32_t rgb)
{
    return {static_cast<double>(rgb >> 16 & 0xFF), static_cast<double>(rgb >> 8 & 0xFF), static_cast<double>(rgb & 0xFF)};
}

[[nodiscard]] inline double RelativeLuminance(const Colour& c)
{
    const auto linear = [](double channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

[[nodiscard]] inline double ContrastOfLuminances(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

[[nodiscard]] inline double Contrast(const Colour& a, const Colour& b)
{
    return ContrastOfLuminances(RelativeLuminance(a), RelativeLuminance(b));
}

// top laid over under by its alpha, as the device blends.
[[nodiscard]] inline Colour Over(const Rgba& top, const Colour& under)
{
    const double a = top.a / 255.0;
    return {under.r + (top.r - under.r) * a, under.g + (top.g - under.g) * a, under.b + (top.b - under.b) * a};
}

// The two pictures every overlay text must read over: white sky and a dark green field.
inline constexpr uint32_t kBrightScene = 0xFFFFFF;
inline constexpr uint32_t kGreenScene = 0x4A7A32;  // the stage's grass

}  // namespace orvo::test
