/*
 * Renders the generated stage on a Direct3D 9 device, on Windows only. The constructor builds the
 * scenery, car and sky meshes once and uploads each into a managed vertex buffer. It also keeps
 * per-tile vertex ranges and creates its own depth surface, and it sets ok_ only when all four
 * resources exist. Draw swaps in that depth surface and sets fixed-function state. It then draws
 * the sky, the tiles near the camera and, unless the camera is inside it, the car, and finally
 * restores the game's depth surface. On other platforms every method is empty, so Ok() stays
 * false.
 */
#include "scene_renderer.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "stage_scenery.h"
#include "support/geometry.h"

#ifdef _WIN32
#include <d3d9.h>
#include <d3dx9.h>
#endif

namespace orvo::sim {

// One contiguous range of the scenery vertex buffer, drawn as a triangle list; centre is used only
// for distance culling.
struct SceneRenderer::Tile {
    Vec3 centre;
    uint32_t firstVertex;
    uint32_t triangles;
};

#ifdef _WIN32

namespace {

// Must match GpuVertex: three position floats, then one packed colour.
constexpr DWORD kSceneFvf = D3DFVF_XYZ | D3DFVF_DIFFUSE;
constexpr float kNearPlane = 0.25f;
constexpr float kFarPlane = 3000.0f;
constexpr float kSkyRadius = 2000.0f;
constexpr float kFogStart = 220.0f;
constexpr float kTileReach = 160.0f;  // a tile's half diagonal, roughly
// kHaze is both the sky's horizon colour and the fog colour, so fogged terrain fades into the sky.
constexpr D3DCOLOR kHaze = 0xFFC4D3E0;
constexpr D3DCOLOR kZenith = 0xFF3F78BE;

struct GpuVertex {
    float x, y, z;
    D3DCOLOR colour;
};

IDirect3DDevice9* Dev(void* device) { return static_cast<IDirect3DDevice9*>(device); }
IDirect3DVertexBuffer9* Vb(void* buffer) { return static_cast<IDirect3DVertexBuffer9*>(buffer); }

// Render states take DWORDs, so float states such as the fog range are passed as their bit
// pattern.
DWORD FloatBits(float value)
{
    DWORD bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Returns a buffer that the caller owns and releases, or null on empty input or any failure. A
// buffer that fails to lock is released before returning.
IDirect3DVertexBuffer9* Upload(IDirect3DDevice9* d, const std::vector<SceneVertex>& vertices)
{
    if (vertices.empty()) return nullptr;
    IDirect3DVertexBuffer9* buffer = nullptr;
    const UINT bytes = static_cast<UINT>(vertices.size() * sizeof(GpuVertex));
    if (FAILED(d->CreateVertexBuffer(bytes, D3DUSAGE_WRITEONLY, kSceneFvf, D3DPOOL_MANAGED, &buffer, nullptr)))
        return nullptr;
    void* data = nullptr;
    if (FAILED(buffer->Lock(0, bytes, &data, 0))) {
        buffer->Release();
        return nullptr;
    }
    auto* out = static_cast<GpuVertex*>(data);
    for (const SceneVertex& v : vertices) *out++ = {v.position.x, v.position.y, v.position.z, v.colour};
    buffer->Unlock();
    return buffer;
}

// Blends each channel linearly and forces alpha opaque. For example, channel 0x00 to 0xFF at t =
// 0.5 gives 127, because the float is truncated.
D3DCOLOR Mix(D3DCOLOR a, D3DCOLOR b, float t)
{
    const auto channel = [&](int shift) {
        const float x = static_cast<float>((a >> shift) & 0xFF), y = static_cast<float>((b >> shift) & 0xFF);
        return static_cast<D3DCOLOR>(x + (y - x) * t) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

// A dome around the origin, haze at the horizon and below, blue overhead.
std::vector<SceneVertex> BuildSky()
{
    std::vector<SceneVertex> v;
    constexpr int kAround = 32;
    // Six bands between these elevations in radians, 32 segments around, two triangles per quad:
    // 384 triangles. The last value is about π/2, so the top ring collapses onto the zenith.
    constexpr float kElevations[] = {-0.6f, 0.0f, 0.06f, 0.2f, 0.45f, 0.8f, 1.5708f};
    const auto point = [](float around, float elevation) {
        return Vec3{kSkyRadius * std::cos(elevation) * std::cos(around), kSkyRadius * std::cos(elevation) * std::sin(around),
                    kSkyRadius * std::sin(elevation)};
    };
    const auto colour = [](float elevation) { return Mix(kHaze, kZenith, Smoothstep(elevation / 0.9f)); };
    for (size_t e = 0; e + 1 < std::size(kElevations); ++e) {
        for (int i = 0; i < kAround; ++i) {
            const float a0 = kTwoPi * i / kAround, a1 = kTwoPi * (i + 1) / kAround;
            const float e0 = kElevations[e], e1 = kElevations[e + 1];
            const SceneVertex p00{point(a0, e0), colour(e0)}, p10{point(a1, e0), colour(e0)};
            const SceneVertex p01{point(a0, e1), colour(e1)}, p11{point(a1, e1), colour(e1)};
            v.insert(v.end(), {p00, p10, p11, p00, p11, p01});
        }
    }
    return v;
}

// World (z up, right-handed) to Direct3D's view space (x right, y up, z forward): the camera's
// rows right, up and forward become the matrix columns, which also turns the hand.
D3DXMATRIX ViewMatrix(const HostCamera& c)
{
    const Vec3 r = c.rotation.rows[0], f = c.rotation.rows[1], u = c.rotation.rows[2], p = c.position;
    // D3DX multiplies row vectors (v * M), so the basis vectors sit in columns and the last row
    // holds the eye projected on each axis, negated.
    return D3DXMATRIX(r.x, u.x, f.x, 0.0f,  //
                      r.y, u.y, f.y, 0.0f,  //
                      r.z, u.z, f.z, 0.0f,  //
                      -Dot(r, p), -Dot(u, p), -Dot(f, p), 1.0f);
}

// Local (x right, y forward, z up) to world, for the car.
D3DXMATRIX PoseMatrix(const Rotation& r, Vec3 p)
{
    // With the row-vector convention, local (x, y, z) maps to x·right + y·forward + z·up + p.
    return D3DXMATRIX(r.rows[0].x, r.rows[0].y, r.rows[0].z, 0.0f,  //
                      r.rows[1].x, r.rows[1].y, r.rows[1].z, 0.0f,  //
                      r.rows[2].x, r.rows[2].y, r.rows[2].z, 0.0f,  //
                      p.x, p.y, p.z, 1.0f);
}

}  // namespace

SceneRenderer::SceneRenderer(void* device, int32_t width, int32_t height, const StageRoad& road, float length)
    : device_(device)
{
    // Without a device or a positive size, nothing is built, ok_ stays false and Draw returns at
    // once. The destructor still works because every pointer is null.
    if (!device || width <= 0 || height <= 0) return;
    aspect_ = static_cast<float>(width) / static_cast<float>(height);
    IDirect3DDevice9* d = Dev(device);
    const StageScenery scenery = BuildStageScenery(road, length);
    scenery_ = Upload(d, scenery.vertices);
    const std::vector<SceneVertex> car = BuildCarModel();
    car_ = Upload(d, car);
    carTriangles_ = static_cast<uint32_t>(car.size() / 3);
    const std::vector<SceneVertex> sky = BuildSky();
    sky_ = Upload(d, sky);
    skyTriangles_ = static_cast<uint32_t>(sky.size() / 3);
    tileCount_ = static_cast<uint32_t>(scenery.tiles.size());
    tiles_ = new Tile[tileCount_];
    for (uint32_t i = 0; i < tileCount_; ++i)
        tiles_[i] = {scenery.tiles[i].centre, scenery.tiles[i].firstVertex, scenery.tiles[i].vertexCount / 3};
    IDirect3DSurface9* depth = nullptr;
    // A private 24-bit depth buffer of the given size. Draw binds it for the scene and puts the
    // game's surface back afterwards.
    if (SUCCEEDED(d->CreateDepthStencilSurface(static_cast<UINT>(width), static_cast<UINT>(height), D3DFMT_D24X8,
                                               D3DMULTISAMPLE_NONE, 0, TRUE, &depth, nullptr)))
        depth_ = depth;
    ok_ = scenery_ && car_ && sky_ && depth_;
}

SceneRenderer::~SceneRenderer()
{
    for (void* buffer : {scenery_, car_, sky_})
        if (buffer) Vb(buffer)->Release();
    if (depth_) static_cast<IDirect3DSurface9*>(depth_)->Release();
    delete[] tiles_;
}

void SceneRenderer::Draw(const HostCamera& camera, const CarPose& car)
{
    if (!ok_) return;
    IDirect3DDevice9* d = Dev(device_);
    IDirect3DSurface9* previousDepth = nullptr;
    // GetDepthStencilSurface adds a reference to the game's surface, if any. That reference is
    // released once the surface is restored at the end.
    d->GetDepthStencilSurface(&previousDepth);
    d->SetDepthStencilSurface(static_cast<IDirect3DSurface9*>(depth_));
    // Only depth is cleared; the colour target keeps what is already there.
    d->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);

    const D3DXMATRIX view = ViewMatrix(camera);
    D3DXMATRIX projection;
    // The field of view is clamped to 1..170 degrees before conversion, which keeps the projection
    // finite. The left-handed projection matches the view matrix's flipped hand.
    const float fov = std::clamp(camera.fieldOfView, 1.0f, 170.0f) * kRadians;
    D3DXMatrixPerspectiveFovLH(&projection, fov, aspect_, kNearPlane, kFarPlane);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    d->SetTransform(D3DTS_VIEW, &view);
    d->SetTransform(D3DTS_PROJECTION, &projection);

    // Colours are baked into the vertices, so lighting is off and the stage outputs only the
    // diffuse colour. Culling is off, so faces of either winding are drawn.
    d->SetRenderState(D3DRS_LIGHTING, FALSE);
    d->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    d->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    d->SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
    d->SetTexture(0, nullptr);
    d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    d->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    d->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    d->SetFVF(kSceneFvf);

    // The sky goes with the camera and behind everything.
    D3DXMATRIX skyWorld;
    // Moving the dome with the eye keeps the camera at its centre, so the sky never gets nearer.
    // With depth test, depth writes and fog off, it acts as a backdrop that later geometry
    // overwrites.
    D3DXMatrixTranslation(&skyWorld, camera.position.x, camera.position.y, camera.position.z);
    d->SetTransform(D3DTS_WORLD, &skyWorld);
    d->SetRenderState(D3DRS_ZENABLE, FALSE);
    d->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    d->SetRenderState(D3DRS_FOGENABLE, FALSE);
    d->SetStreamSource(0, Vb(sky_), 0, sizeof(GpuVertex));
    d->DrawPrimitive(D3DPT_TRIANGLELIST, 0, skyTriangles_);

    d->SetRenderState(D3DRS_ZENABLE, TRUE);
    d->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    d->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    d->SetRenderState(D3DRS_FOGENABLE, TRUE);
    d->SetRenderState(D3DRS_FOGCOLOR, kHaze);
    // Linear table fog runs from 220 m to kDrawDistance (1100 m), so scenery reaches the haze
    // colour by the distance beyond which tiles are culled.
    d->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_NONE);
    d->SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_LINEAR);
    d->SetRenderState(D3DRS_FOGSTART, FloatBits(kFogStart));
    d->SetRenderState(D3DRS_FOGEND, FloatBits(kDrawDistance));

    d->SetTransform(D3DTS_WORLD, &identity);
    d->SetStreamSource(0, Vb(scenery_), 0, sizeof(GpuVertex));
    const Vec3 forward = camera.rotation.rows[1];
    for (uint32_t i = 0; i < tileCount_; ++i) {
        const Tile& t = tiles_[i];
        const Vec3 to = t.centre - camera.position;
        const float distance = Length(to);
        // A centre 1300 m away exceeds 1100 + 160 and is skipped; kTileReach allows for the part
        // of a tile that extends toward the camera. A centre 300 m straight behind gives a dot of
        // about -300 < -160 and is also skipped, while tiles within 160 m are always drawn.
        if (distance > kDrawDistance + kTileReach) continue;
        // Tiles wholly behind the camera are skipped; a wide field of view still sees its sides.
        if (distance > kTileReach && Dot(to, forward) < -kTileReach) continue;
        d->DrawPrimitive(D3DPT_TRIANGLELIST, t.firstVertex, t.triangles);
    }

    // A camera inside the car sees out of it, as in the game's in-car views.
    const Vec3 inCar = WorldToLocal(car.rotation, car.position, camera.position);
    // The camera is tested in car-local coordinates against a box slightly larger than the car
    // model. The model spans ±0.98 m across, ±2.11 m along and -0.5 to 0.86 m up.
    const bool inside = std::fabs(inCar.x) < 1.1f && std::fabs(inCar.y) < 2.4f && inCar.z > -0.7f && inCar.z < 1.2f;
    if (!inside) {
        const D3DXMATRIX carWorld = PoseMatrix(car.rotation, car.position);
        d->SetTransform(D3DTS_WORLD, &carWorld);
        d->SetStreamSource(0, Vb(car_), 0, sizeof(GpuVertex));
        d->DrawPrimitive(D3DPT_TRIANGLELIST, 0, carTriangles_);
    }

    // Back to what the game leaves for the overlay.
    d->SetTransform(D3DTS_WORLD, &identity);
    d->SetRenderState(D3DRS_FOGENABLE, FALSE);
    d->SetRenderState(D3DRS_ZENABLE, FALSE);
    d->SetDepthStencilSurface(previousDepth);
    if (previousDepth) previousDepth->Release();
}

#else

// Without Direct3D nothing is built: ok_ keeps its false default and tiles_ stays null.
SceneRenderer::SceneRenderer(void*, int32_t, int32_t, const StageRoad&, float) {}
SceneRenderer::~SceneRenderer() { delete[] tiles_; }
void SceneRenderer::Draw(const HostCamera&, const CarPose&) {}

#endif

}  // namespace orvo::sim
