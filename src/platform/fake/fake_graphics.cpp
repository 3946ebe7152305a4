// The fake graphics device. Handles are small tagged numbers: the tag names the table, the low
// bits the entry, so a handle can never be confused with one of another kind.
#include "platform/fake/fake_graphics.h"

#include <algorithm>
#include <cstring>

namespace orvo::fake {
namespace {

constexpr uintptr_t kFontTag = 0x10000;
constexpr uintptr_t kTextureTag = 0x20000;
constexpr uintptr_t kBatchTag = 0x30000;
constexpr uintptr_t kTagMask = 0xF0000;

// Entries count from 1, so index 0 of the font table gets the handle kFontTag + 1.
void* MakeHandle(uintptr_t tag, size_t index) { return reinterpret_cast<void*>(tag + index + 1); }

template <class T>
T* Lookup(std::vector<T>& table, uintptr_t tag, void* handle)
{
    const auto value = reinterpret_cast<uintptr_t>(handle);
    // Null and handles of other tables fail here, because their tag bits differ from tag.
    if ((value & kTagMask) != tag) return nullptr;
    // When the low bits are zero, the index wraps to the largest size_t, and the bound check below
    // rejects it.
    const size_t index = (value & ~kTagMask) - 1;
    return index < table.size() ? &table[index] : nullptr;
}

// This is the mutable lookup, because the frame calls change a batch's depth.
FakeBatch* BatchOf(void* handle) { return Lookup(Graphics().batches, kBatchTag, handle); }

void Record(DrawCall&& call)
{
    FakeGraphics& g = Graphics();
    // Every recorded draw is counted here; unrecorded draws are counted in CountedOnly.
    ++g.drawCount;
    const FakeBatch* batch = BatchOf(call.batch);
    // A draw counts as in a frame only while its batch has a frame open; an unknown batch handle
    // counts as outside.
    call.inFrame = batch && batch->depth > 0;
    g.draws.push_back(std::move(call));
}

// Not recording: the draw is counted and nothing is built, so benchmarks see our own work.
bool CountedOnly()
{
    FakeGraphics& g = Graphics();
    // While recording is on, the caller builds the call and Record counts it.
    if (g.recordDraws) return false;
    ++g.drawCount;
    return true;
}

}  // namespace

FakeGraphics& Graphics()
{
    static FakeGraphics graphics;
    return graphics;
}

// After this, old handles find whatever the new tables hold at their index, or null while the
// tables are shorter.
void ResetGraphics() { Graphics() = FakeGraphics{}; }

const FakeFont* FakeGraphics::Font(void* handle) const
{
    // The const_cast only lets one Lookup template serve both uses; the entry comes back const.
    return Lookup(const_cast<std::vector<FakeFont>&>(fonts), kFontTag, handle);
}

const FakeTexture* FakeGraphics::Texture(void* handle) const
{
    return Lookup(const_cast<std::vector<FakeTexture>&>(textures), kTextureTag, handle);
}

const FakeBatch* FakeGraphics::Batch(void* handle) const
{
    return Lookup(const_cast<std::vector<FakeBatch>&>(batches), kBatchTag, handle);
}

platform::Rect DrawCall::QuadRect() const
{
    // The four fields are vertex 0's x and y, then vertex 3's x and y, each truncated toward zero;
    // a quad with its corners in another order gives another rectangle.
    return {static_cast<int32_t>(vertices[0].x), static_cast<int32_t>(vertices[0].y),
            static_cast<int32_t>(vertices[3].x), static_cast<int32_t>(vertices[3].y)};
}

// The pointers point into draws and stay valid only until draws grows or is cleared.
std::vector<const DrawCall*> FakeGraphics::TextDraws() const
{
    std::vector<const DrawCall*> out;
    for (const DrawCall& d : draws)
        if (d.kind == DrawKind::Text) out.push_back(&d);
    return out;
}

std::vector<const DrawCall*> FakeGraphics::QuadDraws() const
{
    std::vector<const DrawCall*> out;
    for (const DrawCall& d : draws)
        if (d.kind == DrawKind::Quad) out.push_back(&d);
    return out;
}

const DrawCall* FakeGraphics::FindText(const std::string& text) const
{
    for (const DrawCall& d : draws)
        if (d.kind == DrawKind::Text && d.text == text) return &d;
    return nullptr;
}

}  // namespace orvo::fake

namespace orvo::platform {

using fake::Graphics;

void* CreateTextFont(void* device, const FontDescription& description)
{
    auto& g = Graphics();
    // Creation fails on a null device or while fontsFail is set; otherwise the font is appended,
    // and its handle names its index.
    if (!device || g.fontsFail) return nullptr;
    g.fonts.push_back({device, description, false});
    return fake::MakeHandle(fake::kFontTag, g.fonts.size() - 1);
}

void ReleaseTextFont(void* font)
{
    // An unknown handle is ignored; releasing only marks the entry, so the handle still finds it.
    if (auto* f = fake::Lookup(Graphics().fonts, fake::kFontTag, font)) f->released = true;
}

int32_t MeasureFontText(void* font, const char* text, uint32_t, Rect& rect)
{
    // Every call is counted, including calls that then fail.
    ++Graphics().measureCalls;
    const auto* f = fake::Lookup(Graphics().fonts, fake::kFontTag, font);
    if (!f || !text) return 0;
    const int32_t height = f->description.height;
    size_t widest = 0, lines = 0, current = 0;
    // Each '\n' or the end closes a line. For "ab\ncde" at height 16 there are 2 lines and the
    // widest has 3 characters, so the rect is 24 wide and 32 tall, and 32 is returned.
    for (const char* p = text;; ++p) {
        if (*p == '\n' || *p == '\0') {
            widest = std::max(widest, current);
            ++lines;
            current = 0;
            if (*p == '\0') break;
        } else {
            ++current;
        }
    }
    // Empty text would count as one line above, so it is zeroed to give 0 x 0; "\n" alone still
    // gives two lines, 0 wide.
    if (!*text) lines = 0;
    // left and top are kept; only right and bottom are set.
    rect.right = rect.left + fake::FakeTextWidth(widest, height);
    rect.bottom = rect.top + static_cast<int32_t>(lines) * height;
    return static_cast<int32_t>(lines) * height;
}

void* LoadTexture(void* device, const char* path)
{
    auto& g = Graphics();
    if (!device || !path) return nullptr;
    // Any call with a device and a path is counted, including calls that then fail because the
    // path is listed in missingFiles.
    ++g.textureFileLoads;
    if (std::find(g.missingFiles.begin(), g.missingFiles.end(), path) != g.missingFiles.end()) return nullptr;
    g.textures.push_back({device, path, false});
    return fake::MakeHandle(fake::kTextureTag, g.textures.size() - 1);
}

void ReleaseTexture(void* texture)
{
    if (auto* t = fake::Lookup(Graphics().textures, fake::kTextureTag, texture)) t->released = true;
}

void* CreateDrawBatch(void* device)
{
    auto& g = Graphics();
    if (!device || g.batchesFail) return nullptr;
    g.batches.push_back({device});
    return fake::MakeHandle(fake::kBatchTag, g.batches.size() - 1);
}

void ReleaseDrawBatch(void* batch)
{
    if (fake::FakeBatch* b = fake::BatchOf(batch)) b->released = true;
}

void BeginDrawing(void* batch)
{
    if (fake::FakeBatch* b = fake::BatchOf(batch)) ++b->depth;
}

void EndDrawing(void* batch)
{
    fake::FakeBatch* b = fake::BatchOf(batch);
    // EndDrawing with no frame open is ignored, so depth never goes below zero.
    if (!b || b->depth == 0) return;
    // In nested frames only the outermost End counts: Begin, Begin, End, End ends one frame.
    if (--b->depth == 0) ++b->framesEnded;
}

void DrawQuad(void* batch, const QuadVertex (&vertices)[4], void* texture, uint32_t argb)
{
    // A null batch returns before CountedOnly, so it is not counted either; a null texture is kept
    // and means a solid quad.
    if (!batch || fake::CountedOnly()) return;
    fake::DrawCall call;
    call.kind = fake::DrawKind::Quad;
    call.batch = batch;
    call.texture = texture;
    call.argb = argb;
    std::copy(std::begin(vertices), std::end(vertices), call.vertices.begin());
    fake::Record(std::move(call));
}

void DrawFontText(void* batch, void* font, const char* text, const Rect& rect, uint32_t format, uint32_t argb)
{
    // A null batch, font or text is neither counted nor recorded.
    if (!batch || !font || !text || fake::CountedOnly()) return;
    fake::DrawCall call;
    call.kind = fake::DrawKind::Text;
    call.batch = batch;
    call.font = font;
    call.text = text;
    call.rect = rect;
    call.format = format;
    call.argb = argb;
    fake::Record(std::move(call));
}

void DrawSprite(void* batch, void* texture, const Matrix4& transform, const Rect* source, uint32_t argb)
{
    // Unlike a quad, a sprite needs a texture to be counted or recorded.
    if (!batch || !texture || fake::CountedOnly()) return;
    fake::DrawCall call;
    call.kind = fake::DrawKind::Sprite;
    call.batch = batch;
    call.texture = texture;
    call.transform = transform;
    // hasSource tells apart a given source from the default rect kept in source.
    call.hasSource = source != nullptr;
    if (source) call.source = *source;
    call.argb = argb;
    fake::Record(std::move(call));
}

}  // namespace orvo::platform
