// A frame of overlay drawing on the host's Direct3D 9 device in a handful of draw calls.
// Implemented: quads, solid and textured, go as pre-transformed triangles into one vertex
// buffer; the fonts' glyphs (recorded from the D3DX font's layout) and sprites such as the
// compass go into another, as the sprite drawer makes them. Items are grouped by way and texture
// where nothing they cover overlaps (platform/draw_order.h); each group is one draw call. A
// buffer is written only in a frame whose vertices differ from the last, so an overlay that
// stands still locks nothing. The host's states are captured before the frame and given back
// after it.
// Known limits: glyphs are drawn from their fonts' own textures, one group per texture; the
// viewport stays the host's.
#include <d3d9.h>
#include <d3dx9.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/device_reset.h"
#include "platform/draw_order.h"
#include "platform/graphics.h"
#include "platform/win32/glyph_recorder_win32.h"
#include "platform/win32/overlay_states_win32.h"
#include "platform/win32/sprite_vertices_win32.h"

namespace orvo::platform {
namespace {

struct ScreenVertex {
    float x, y, z, rhw;
    D3DCOLOR color;
    float u, v;
};
constexpr DWORD kScreenFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

constexpr int kQuads = static_cast<int>(DrawWay::Quads);
constexpr int kSprites = static_cast<int>(DrawWay::Sprites);
constexpr UINT kFirstCapacity = 1024;  // vertices
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

template <class T>
void ReleaseOf(T*& object)
{
    if (object) object->Release();
    object = nullptr;
}

// One way's vertices: gathered in the order drawn, laid out group by group for the device, and
// what the device's buffer holds now.
template <class Vertex>
struct WayVertices {
    std::vector<Vertex> drawn, laidOut, uploaded;
    IDirect3DVertexBuffer9* buffer = nullptr;
    UINT capacity = 0;

    // Writes the buffer when the laid-out vertices differ from what it holds.
    bool Upload(IDirect3DDevice9* device, DWORD fvf)
    {
        if (laidOut.empty()) return true;
        const size_t bytes = laidOut.size() * sizeof(Vertex);
        if (buffer && laidOut.size() == uploaded.size() && std::memcmp(laidOut.data(), uploaded.data(), bytes) == 0)
            return true;
        if (buffer && laidOut.size() > capacity) ReleaseOf(buffer);
        if (!buffer) {
            UINT size = std::max<UINT>(capacity, kFirstCapacity);
            while (size < laidOut.size()) size *= 2;
            if (FAILED(device->CreateVertexBuffer(size * sizeof(Vertex), D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, fvf,
                                                  D3DPOOL_DEFAULT, &buffer, nullptr))) {
                buffer = nullptr;
                return false;
            }
            capacity = size;
        }
        void* out = nullptr;
        if (FAILED(buffer->Lock(0, static_cast<UINT>(bytes), &out, D3DLOCK_DISCARD))) return false;
        std::memcpy(out, laidOut.data(), bytes);
        buffer->Unlock();
        uploaded.swap(laidOut);
        return true;
    }
    void Release()
    {
        ReleaseOf(buffer);
        uploaded.clear();
    }
};

// One item of the frame, in the order the overlay drew them: a quad, a sprite, or a text's
// glyphs of one texture.
struct Item {
    DrawKey key;
    uint32_t first, count;  // vertices of its way
    uint32_t group;
};

class DrawBatch final : public GlyphSink {
public:
    explicit DrawBatch(IDirect3DDevice9* device) : device_(device), recorder_(device, *this) {}
    ~DrawBatch() { ReleaseDeviceObjects(); }
    DrawBatch(const DrawBatch&) = delete;
    DrawBatch& operator=(const DrawBatch&) = delete;

    void Begin();
    void End();
    void Quad(const QuadVertex (&vertices)[4], IDirect3DBaseTexture9* texture, D3DCOLOR color);
    void Text(ID3DXFont* font, const char* text, const Rect& rect, uint32_t format, D3DCOLOR color);
    void Sprite(const SpriteDraw& sprite);
    void Glyph(const SpriteDraw& glyph) override;
    void DeviceLost();
    void DeviceReset() { lost_ = false; }

    // A draw outside Begin and End is a frame of its own.
    template <class DrawIt>
    void Draw(DrawIt&& draw)
    {
        if (lost_) return;
        const bool ownFrame = depth_ == 0;
        if (ownFrame) Begin();
        draw();
        if (ownFrame) End();
    }

private:
    void Add(const DrawKey& key, uint32_t first, uint32_t count, const ScreenBox& box);
    IDirect3DTexture9* White();
    void CloseText();
    void Submit();
    void LayOut();
    bool Prepare();
    void UseWay(int way);
    void ReleaseDeviceObjects();

    IDirect3DDevice9* device_;
    GlyphRecorder recorder_;
    IDirect3DTexture9* white_ = nullptr;  // what solid quads are drawn with, tinted
    IDirect3DVertexDeclaration9* spriteDeclaration_ = nullptr;
    IDirect3DStateBlock9* hostStates_ = nullptr;
    IDirect3DStateBlock9* wayStates_[2] = {};
    WayVertices<ScreenVertex> quads_;
    WayVertices<SpriteVertex> sprites_;
    int depth_ = 0;
    bool lost_ = false;

    // The frame, kept between frames for their memory.
    std::vector<Item> items_;
    DrawOrder order_;
    bool textOpen_ = false;
    ScreenBox textBox_;
    // Per group: where its items start in sequence_, and its vertices in its way's buffer.
    std::vector<uint32_t> sequence_, groupStart_, groupCursor_, groupFirst_, groupCount_;
};

void DrawBatch::Begin()
{
    if (depth_++ > 0) return;
    quads_.drawn.clear();
    sprites_.drawn.clear();
    items_.clear();
    order_.Clear();
}

void DrawBatch::End()
{
    if (depth_ == 0 || --depth_ > 0) return;
    if (!lost_) Submit();
}

void DrawBatch::Add(const DrawKey& key, uint32_t first, uint32_t count, const ScreenBox& box)
{
    items_.push_back({key, first, count, order_.Add(key, box)});
}

IDirect3DTexture9* DrawBatch::White()
{
    if (white_) return white_;
    if (FAILED(device_->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &white_, nullptr))) return white_ = nullptr;
    D3DLOCKED_RECT texel{};
    if (FAILED(white_->LockRect(0, &texel, nullptr, 0))) {
        ReleaseOf(white_);
        return nullptr;
    }
    *static_cast<uint32_t*>(texel.pBits) = kOpaqueWhite;
    white_->UnlockRect(0);
    return white_;
}

void DrawBatch::Quad(const QuadVertex (&v)[4], IDirect3DBaseTexture9* texture, D3DCOLOR color)
{
    if (!texture && !(texture = White())) return;
    const auto first = static_cast<uint32_t>(quads_.drawn.size());
    // The strip's two triangles, in the order the device makes them of the quad's four vertices.
    for (const int i : {0, 1, 2, 1, 3, 2}) quads_.drawn.push_back({v[i].x, v[i].y, v[i].z, v[i].rhw, color, v[i].u, v[i].v});
    ScreenBox box{v[0].x, v[0].y, v[0].x, v[0].y};
    for (const QuadVertex& corner : v) box = Union(box, {corner.x, corner.y, corner.x, corner.y});
    Add({texture, kQuads}, first, 6, box);
}

void DrawBatch::Text(ID3DXFont* font, const char* text, const Rect& rect, uint32_t format, D3DCOLOR color)
{
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    font->DrawTextA(&recorder_, text, -1, &r, format, color);
    CloseText();
}

void DrawBatch::Glyph(const SpriteDraw& glyph)
{
    SpriteVertex vertices[6];
    if (!MakeSpriteVertices(glyph, vertices)) return;
    const DrawKey key{glyph.texture, kSprites};
    const ScreenBox box = SpriteScreenBox(vertices);
    // A text's glyphs of one texture in a row are one item.
    if (textOpen_ && !(items_.back().key == key)) CloseText();
    if (textOpen_) {
        textBox_ = Union(textBox_, box);
    } else {
        items_.push_back({key, static_cast<uint32_t>(sprites_.drawn.size()), 0, 0});
        textBox_ = box;
        textOpen_ = true;
    }
    sprites_.drawn.insert(sprites_.drawn.end(), std::begin(vertices), std::end(vertices));
}

void DrawBatch::CloseText()
{
    if (!textOpen_) return;
    textOpen_ = false;
    Item& item = items_.back();
    item.count = static_cast<uint32_t>(sprites_.drawn.size()) - item.first;
    item.group = order_.Add(item.key, textBox_);
}

void DrawBatch::Sprite(const SpriteDraw& sprite)
{
    SpriteVertex vertices[6];
    if (!MakeSpriteVertices(sprite, vertices)) return;
    const auto first = static_cast<uint32_t>(sprites_.drawn.size());
    sprites_.drawn.insert(sprites_.drawn.end(), std::begin(vertices), std::end(vertices));
    Add({sprite.texture, kSprites}, first, 6, SpriteScreenBox(vertices));
}

void DrawBatch::LayOut()
{
    // The items group by group, each group's in the order they came (a counting sort), and each
    // way's vertices in that order.
    const size_t groups = order_.GroupCount();
    groupStart_.assign(groups + 1, 0);
    for (const Item& item : items_) ++groupStart_[item.group + 1];
    for (size_t g = 0; g < groups; ++g) groupStart_[g + 1] += groupStart_[g];
    groupCursor_.assign(groupStart_.begin(), groupStart_.end() - 1);
    sequence_.resize(items_.size());
    for (uint32_t i = 0; i < items_.size(); ++i) sequence_[groupCursor_[items_[i].group]++] = i;
    quads_.laidOut.clear();
    sprites_.laidOut.clear();
    groupFirst_.assign(groups, 0);
    groupCount_.assign(groups, 0);
    for (size_t g = 0; g < groups; ++g) {
        const bool sprites = order_.GroupKey(static_cast<uint32_t>(g)).way == kSprites;
        groupFirst_[g] = static_cast<uint32_t>(sprites ? sprites_.laidOut.size() : quads_.laidOut.size());
        for (uint32_t s = groupStart_[g]; s < groupStart_[g + 1]; ++s) {
            const Item& item = items_[sequence_[s]];
            if (sprites)
                sprites_.laidOut.insert(sprites_.laidOut.end(), sprites_.drawn.begin() + item.first,
                                        sprites_.drawn.begin() + item.first + item.count);
            else
                quads_.laidOut.insert(quads_.laidOut.end(), quads_.drawn.begin() + item.first,
                                      quads_.drawn.begin() + item.first + item.count);
            groupCount_[g] += item.count;
        }
    }
}

// The device objects, made on first use, and the frame's vertices in their buffers.
bool DrawBatch::Prepare()
{
    if (!spriteDeclaration_ && FAILED(device_->CreateVertexDeclaration(kSpriteVertexElements, &spriteDeclaration_)))
        spriteDeclaration_ = nullptr;
    for (const int way : {kQuads, kSprites})
        if (!wayStates_[way]) wayStates_[way] = RecordWayStates(device_, static_cast<DrawWay>(way));
    if (!hostStates_) hostStates_ = RecordTouchedStates(device_);
    return spriteDeclaration_ && wayStates_[kQuads] && wayStates_[kSprites] && hostStates_ &&
           quads_.Upload(device_, kScreenFvf) && sprites_.Upload(device_, 0);
}

void DrawBatch::UseWay(int way)
{
    wayStates_[way]->Apply();
    if (way == kSprites) {
        SetSpriteTransforms(device_);
        device_->SetVertexDeclaration(spriteDeclaration_);
        device_->SetStreamSource(0, sprites_.buffer, 0, sizeof(SpriteVertex));
    } else {
        device_->SetFVF(kScreenFvf);
        device_->SetStreamSource(0, quads_.buffer, 0, sizeof(ScreenVertex));
    }
}

void DrawBatch::Submit()
{
    if (items_.empty()) return;
    LayOut();
    if (!Prepare()) return;
    hostStates_->Capture();
    int way = -1;
    const void* bound = nullptr;
    for (uint32_t group = 0; group < order_.GroupCount(); ++group) {
        const DrawKey& key = order_.GroupKey(group);
        if (key.way != way) {
            UseWay(key.way);
            way = key.way;
            bound = nullptr;
        }
        if (key.texture != bound) device_->SetTexture(0, static_cast<IDirect3DBaseTexture9*>(const_cast<void*>(key.texture)));
        bound = key.texture;
        device_->DrawPrimitive(D3DPT_TRIANGLELIST, groupFirst_[group], groupCount_[group] / 3);
    }
    hostStates_->Apply();
}

void DrawBatch::DeviceLost()
{
    lost_ = true;
    // Only the vertex buffers live in the default pool; state blocks must go before a reset too.
    quads_.Release();
    sprites_.Release();
    ReleaseOf(hostStates_);
    ReleaseOf(wayStates_[kQuads]);
    ReleaseOf(wayStates_[kSprites]);
}

void DrawBatch::ReleaseDeviceObjects()
{
    DeviceLost();
    ReleaseOf(spriteDeclaration_);
    ReleaseOf(white_);
}

DrawBatch* AsBatch(void* batch) { return static_cast<DrawBatch*>(batch); }

}  // namespace

void* CreateDrawBatch(void* device)
{
    if (!device) return nullptr;
    return new DrawBatch(static_cast<IDirect3DDevice9*>(device));
}

void ReleaseDrawBatch(void* batch) { delete AsBatch(batch); }

void BeginDrawing(void* batch)
{
    if (batch) AsBatch(batch)->Begin();
}

void EndDrawing(void* batch)
{
    if (batch) AsBatch(batch)->End();
}

void DrawQuad(void* batch, const QuadVertex (&vertices)[4], void* texture, uint32_t argb)
{
    if (!batch) return;
    AsBatch(batch)->Draw([&] { AsBatch(batch)->Quad(vertices, static_cast<IDirect3DBaseTexture9*>(texture), argb); });
}

void DrawFontText(void* batch, void* font, const char* text, const Rect& rect, uint32_t format, uint32_t argb)
{
    if (!batch || !font || !text) return;
    AsBatch(batch)->Draw([&] { AsBatch(batch)->Text(static_cast<ID3DXFont*>(font), text, rect, format, argb); });
}

void DrawSprite(void* batch, void* texture, const Matrix4& transform, const Rect* source, uint32_t argb)
{
    if (!batch || !texture) return;
    SpriteDraw sprite;
    sprite.texture = static_cast<IDirect3DTexture9*>(texture);
    sprite.transform = D3DXMATRIX(transform.m);
    sprite.hasSource = source != nullptr;
    if (source) sprite.source = {source->left, source->top, source->right, source->bottom};
    sprite.color = argb;
    AsBatch(batch)->Draw([&] { AsBatch(batch)->Sprite(sprite); });
}

void DrawBatchDeviceLost(void* batch)
{
    if (batch) AsBatch(batch)->DeviceLost();
}

void DrawBatchDeviceReset(void* batch)
{
    if (batch) AsBatch(batch)->DeviceReset();
}

}  // namespace orvo::platform
