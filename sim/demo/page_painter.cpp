/*
 * Implements the game object the plug-in draws its page through. The object is a table of thiscall
 * slots; each one recovers the PagePainter from the game pointer and forwards to Fill, Text, or a
 * font or colour setter, and the rest do nothing. scale_ and left_ fit a 640x480 menu space to the
 * back buffer's height and centre it across its width. Fill draws untextured pre-transformed
 * quads, and Text draws with one of four D3DX fonts made at construction. Both draw nothing while
 * painting is off or when there is no device, so the plug-in's drawing calls can run on every
 * frame while only pictures show them.
 */
#include "page_painter.h"

#include <algorithm>
#include <array>

#include <d3d9.h>
#include <d3dx9.h>

namespace orvo::sim {
namespace {

constexpr float kMenuWidth = 640.0f, kMenuHeight = 480.0f;
constexpr uint32_t kEntryColour = 0xFFE6E8EC;    // colour choice 3
constexpr uint32_t kHeadingColour = 0xFFF4B63F;  // colour choice 4
// Menu-unit heights of the game's fonts 0 (body), 1 (rows), 2 and 3 (captions).
constexpr float kFontHeights[4] = {14.0f, 16.5f, 14.0f, 15.0f};

// Valid because PagePainter derives from HostGame, and the plug-in passes back the object it was
// given.
PagePainter* Self(HostGame* game) { return static_cast<PagePainter*>(game); }

void ORVO_THISCALL SlotText(HostGame* g, float x, float y, const char* text) { Self(g)->Text(x, y, text ? text : ""); }
// The page's backdrop: the area its text lies on.
void ORVO_THISCALL SlotBackdrop(HostGame* g, float, float, float, float)
{
    // The rectangle the plug-in passes is ignored; the backdrop always covers the whole menu
    // space.
    Self(g)->Fill(0.0f, 0.0f, kMenuWidth, kMenuHeight, 0xA0081018);
}
void ORVO_THISCALL SlotDivider(HostGame* g, float x, float y, float w, float h)
{
    // Divider and box keep the current colour's red, green and blue but replace its alpha, making
    // a divider mostly opaque and a box faint.
    Self(g)->Fill(x, y, w, h, (Self(g)->Colour() & 0x00FFFFFF) | 0xC0000000);
}
void ORVO_THISCALL SlotBox(HostGame* g, float x, float y, float w, float h)
{
    Self(g)->Fill(x, y, w, h, (Self(g)->Colour() & 0x00FFFFFF) | 0x50000000);
}
// For slots taking one integer that the page may call but that change nothing here.
void ORVO_THISCALL SlotIgnored(HostGame*, int32_t) {}
void ORVO_THISCALL SlotFont(HostGame* g, int32_t font) { Self(g)->UseFont(font); }
void ORVO_THISCALL SlotColour(HostGame* g, int32_t choice) { Self(g)->ChooseColour(choice); }
void ORVO_THISCALL SlotTextColour(HostGame* g, float r, float gr, float b, float a) { Self(g)->SetTextColour(r, gr, b, a); }
void ORVO_THISCALL SlotUnused(HostGame*) {}

// A slot's position in this table is the slot number the plug-in calls: Text is slot 2, Divider 4,
// Backdrop 5, Box 6, Font 10, Colour 11 and text colour 12.
const std::array<void*, host_game::kSlotCount>& Slots()
{
    static const std::array<void*, host_game::kSlotCount> slots = {
        reinterpret_cast<void*>(&SlotUnused),     reinterpret_cast<void*>(&SlotUnused),
        reinterpret_cast<void*>(&SlotText),       reinterpret_cast<void*>(&SlotUnused),
        reinterpret_cast<void*>(&SlotDivider),    reinterpret_cast<void*>(&SlotBackdrop),
        reinterpret_cast<void*>(&SlotBox),        reinterpret_cast<void*>(&SlotUnused),
        reinterpret_cast<void*>(&SlotIgnored),    reinterpret_cast<void*>(&SlotIgnored),
        reinterpret_cast<void*>(&SlotFont),       reinterpret_cast<void*>(&SlotColour),
        reinterpret_cast<void*>(&SlotTextColour),
    };
    return slots;
}

// A pre-transformed vertex: x and y are pixel positions and rhw is 1, so no matrices apply.
struct ColouredVertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
};

}  // namespace

PagePainter::PagePainter(void* device, int32_t width, int32_t height)
    : HostGame{Slots().data()}, device_(device), width_(width), height_(height)
{
    // With 720-line pictures the scale is 1.5, so the 960-wide menu starts 160 pixels from the
    // left of a 1280-wide buffer.
    scale_ = static_cast<float>(height) / kMenuHeight;
    left_ = (static_cast<float>(width) - kMenuWidth * scale_) * 0.5f;
    // Without a device the painter still has its slot table, but no draw does anything.
    if (!device) return;
    for (int i = 0; i < 4; ++i) {
        ID3DXFont* font = nullptr;
        // Each font's pixel height is its menu-unit height times the scale, truncated: at 1.5,
        // font 1 becomes 24 and font 3 becomes 22. Only font 1, the row font, is bold.
        D3DXCreateFontA(static_cast<IDirect3DDevice9*>(device), static_cast<INT>(kFontHeights[i] * scale_), 0,
                        i == 1 ? FW_BOLD : FW_NORMAL, 1, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial", &font);
        fonts_[i] = font;
    }
}

PagePainter::~PagePainter()
{
    for (void* font : fonts_)
        if (font) static_cast<ID3DXFont*>(font)->Release();
}

void PagePainter::Fill(float x, float y, float w, float h, uint32_t colour)
{
    // Nothing is drawn outside pictures.
    if (!device_ || !painting_) return;
    auto* d = static_cast<IDirect3DDevice9*>(device_);
    // Corners go from menu units to pixels, and the four vertices make a strip of two triangles.
    const float l = X(x), t = Y(y), r = X(x + w), b = Y(y + h);
    const ColouredVertex quad[4] = {{l, t, 0, 1, colour}, {r, t, 0, 1, colour}, {l, b, 0, 1, colour}, {r, b, 0, 1, colour}};
    d->SetTexture(0, nullptr);
    // The first texture stage is switched to plain vertex colour for the quad. Afterwards it is
    // set back to texture times diffuse, the state the host sets for the overlay, so later text
    // and overlay drawing are not affected.
    d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    d->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    d->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    d->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    d->SetRenderState(D3DRS_ZENABLE, FALSE);
    d->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
    d->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ColouredVertex));
    d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
}

void PagePainter::Text(float x, float y, const char* text)
{
    // A font number outside 0..3 falls back to font 0, and a font that could not be made draws
    // nothing.
    auto* font = static_cast<ID3DXFont*>(fonts_[font_ >= 0 && font_ < 4 ? font_ : 0]);
    if (!font || !painting_) return;
    // The rectangle runs from the text's corner to the buffer's bottom right, and DT_NOCLIP still
    // lets text draw past it.
    RECT r{static_cast<LONG>(X(x)), static_cast<LONG>(Y(y)), width_, height_};
    font->DrawTextA(nullptr, text, -1, &r, DT_LEFT | DT_TOP | DT_NOCLIP, colour_);
}

// Only choice 4 gives the heading colour; every other choice gives the entry colour.
void PagePainter::ChooseColour(int32_t choice) { colour_ = choice == 4 ? kHeadingColour : kEntryColour; }

void PagePainter::SetTextColour(float r, float g, float b, float a)
{
    // Each channel is clamped to 0..1 and rounded onto 0..255, so 0.5 becomes 128. The channels
    // are then packed as alpha, red, green and blue.
    const auto c = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    colour_ = c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

void PagePainter::DrawMenuScreen(const char* title)
{
    // The game's menu frame: a darkened picture, its title and its key hints.
    const float screenLeft = -X(0.0f) / scale_;
    // screenLeft moves the buffer's left edge back into menu units, so the darkening covers the
    // buffer's full width and not just the menu's 640 units.
    Fill(screenLeft, 0.0f, static_cast<float>(width_) / scale_, kMenuHeight, 0x90000000);
    Fill(0.0f, 0.0f, kMenuWidth, 30.0f, 0xD0101C2A);
    Fill(0.0f, 450.0f, kMenuWidth, 30.0f, 0xD0101C2A);
    // The caller's font and colour are saved here and restored at the end, so the page's own
    // drawing afterwards is unaffected.
    const int32_t font = font_;
    const uint32_t colour = colour_;
    font_ = 1;
    colour_ = kHeadingColour;
    Text(12.0f, 6.0f, title);
    font_ = 0;
    colour_ = kEntryColour;
    Text(12.0f, 457.0f, "Up/Down: choose    Left/Right: change    Enter: run    Esc: back");
    font_ = font;
    colour_ = colour;
}

}  // namespace orvo::sim
