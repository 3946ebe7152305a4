#pragma once
// What the fake device drew, without the outline passes every text makes under itself: the
// tests that ask which texts were drawn, and in what order, look at the texts.
#include <string>
#include <vector>

#include "overlay/overlay_units.h"
#include "overlay/text_palette.h"
#include "platform/fake/fake_graphics.h"

namespace orvo::test {

[[nodiscard]] inline bool IsOutlinePass(const fake::DrawCall& d)
{
    return d.kind == fake::DrawKind::Text && d.argb == PackArgb(palette::kOutline);
}

// Every draw, outline passes left out, in order.
[[nodiscard]] inline std::vector<const fake::DrawCall*> DrawsWithoutOutlines()
{
    std::vector<const fake::DrawCall*> out;
    for (const fake::DrawCall& d : fake::Graphics().draws)
        if (!IsOutlinePass(d)) out.push_back(&d);
    return out;
}

[[nodiscard]] inline std::vector<const fake::DrawCall*> TextDraws()
{
    std::vector<const fake::DrawCall*> out;
    for (const fake::DrawCall* d : DrawsWithoutOutlines())
        if (d->kind == fake::DrawKind::Text) out.push_back(d);
    return out;
}

// The first text drawn showing exactly text, or null.
[[nodiscard]] inline const fake::DrawCall* FindText(const std::string& text)
{
    for (const fake::DrawCall* d : TextDraws())
        if (d->text == text) return d;
    return nullptr;
}

}  // namespace orvo::test
