// The overlay's cost to the host's own device: with everything shown a frame takes a handful of
// draw calls, a frame that shows what the last one showed writes no buffer, and the host finds
// its device states as it left them; whatever states the host left, the overlay looks the same.
#include <gtest/gtest.h>

#include <d3d9.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "camera/camera_ids.h"
#include "d3d_screen.h"
#include "d3d_window.h"
#include "device_counters.h"
#include "host/orvo_core.h"
#include "overlay/overlay_renderer.h"
#include "settings/settings_block.h"
#include "sim_host.h"

namespace orvo {
namespace {

constexpr int32_t kCameraWithPage = 1;

// States a game sets for its own drawing, none of them the overlay's.
const std::pair<D3DRENDERSTATETYPE, DWORD> kGameRender[] = {
    {D3DRS_ZENABLE, TRUE},         {D3DRS_ZWRITEENABLE, TRUE},        {D3DRS_ALPHABLENDENABLE, FALSE},
    {D3DRS_SRCBLEND, D3DBLEND_ONE}, {D3DRS_DESTBLEND, D3DBLEND_ZERO}, {D3DRS_CULLMODE, D3DCULL_CW},
    {D3DRS_FOGENABLE, TRUE},       {D3DRS_LIGHTING, TRUE},            {D3DRS_ALPHATESTENABLE, TRUE},
    {D3DRS_ALPHAFUNC, D3DCMP_LESS}, {D3DRS_ALPHAREF, 0x40},           {D3DRS_SCISSORTESTENABLE, TRUE},
    {D3DRS_STENCILENABLE, TRUE},   {D3DRS_COLORWRITEENABLE, 0x7},     {D3DRS_SHADEMODE, D3DSHADE_FLAT},
};
const std::pair<D3DTEXTURESTAGESTATETYPE, DWORD> kGameStage[] = {
    {D3DTSS_COLOROP, D3DTOP_SELECTARG1}, {D3DTSS_COLORARG1, D3DTA_DIFFUSE}, {D3DTSS_ALPHAOP, D3DTOP_SELECTARG2},
    {D3DTSS_TEXCOORDINDEX, 1},
};
const std::pair<D3DSAMPLERSTATETYPE, DWORD> kGameSampler[] = {
    {D3DSAMP_ADDRESSU, D3DTADDRESS_MIRROR}, {D3DSAMP_ADDRESSV, D3DTADDRESS_BORDER}, {D3DSAMP_MINFILTER, D3DTEXF_POINT},
    {D3DSAMP_MAGFILTER, D3DTEXF_POINT},     {D3DSAMP_MIPFILTER, D3DTEXF_LINEAR},   {D3DSAMP_MAXANISOTROPY, 3},
};

// Everything of the device's state the overlay could touch, as readable values.
struct DeviceStates {
    std::vector<DWORD> values;
    IDirect3DBaseTexture9* texture = nullptr;
    IDirect3DVertexBuffer9* stream = nullptr;
    UINT offset = 0, stride = 0;
    DWORD fvf = 0;
    IDirect3DVertexDeclaration9* declaration = nullptr;
    D3DMATRIX world{}, view{}, projection{};
    D3DVIEWPORT9 viewport{};

    static DeviceStates Of(IDirect3DDevice9* d)
    {
        DeviceStates s;
        DWORD v = 0;
        for (const auto& [state, ignored] : kGameRender) s.values.push_back((d->GetRenderState(state, &v), v));
        for (const auto& [state, ignored] : kGameStage) s.values.push_back((d->GetTextureStageState(0, state, &v), v));
        for (const auto& [state, ignored] : kGameSampler) s.values.push_back((d->GetSamplerState(0, state, &v), v));
        d->GetTexture(0, &s.texture);
        d->GetStreamSource(0, &s.stream, &s.offset, &s.stride);
        d->GetFVF(&s.fvf);
        d->GetVertexDeclaration(&s.declaration);
        d->GetTransform(D3DTS_WORLD, &s.world);
        d->GetTransform(D3DTS_VIEW, &s.view);
        d->GetTransform(D3DTS_PROJECTION, &s.projection);
        d->GetViewport(&s.viewport);
        // The references Get took go again: only the addresses are compared.
        for (IUnknown* object : {static_cast<IUnknown*>(s.texture), static_cast<IUnknown*>(s.stream),
                                 static_cast<IUnknown*>(s.declaration)})
            if (object) object->Release();
        return s;
    }
};

void Expect(const DeviceStates& after, const DeviceStates& before)
{
    EXPECT_EQ(after.values, before.values) << "render, texture stage and sampler states";
    EXPECT_EQ(after.texture, before.texture);
    EXPECT_EQ(after.stream, before.stream);
    EXPECT_EQ(after.offset, before.offset);
    EXPECT_EQ(after.stride, before.stride);
    EXPECT_EQ(after.fvf, before.fvf);
    EXPECT_EQ(after.declaration, before.declaration);
    EXPECT_EQ(std::memcmp(&after.world, &before.world, sizeof(D3DMATRIX)), 0) << "world transform";
    EXPECT_EQ(std::memcmp(&after.view, &before.view, sizeof(D3DMATRIX)), 0) << "view transform";
    EXPECT_EQ(std::memcmp(&after.projection, &before.projection, sizeof(D3DMATRIX)), 0) << "projection";
    EXPECT_EQ(std::memcmp(&after.viewport, &before.viewport, sizeof(D3DVIEWPORT9)), 0) << "viewport";
}

// The game's own drawing set-up: its states, a texture, a vertex buffer and transforms.
class GameSetUp {
public:
    explicit GameSetUp(IDirect3DDevice9* d) : device_(d)
    {
        d->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture_, nullptr);
        d->CreateVertexBuffer(256, 0, D3DFVF_XYZ | D3DFVF_NORMAL, D3DPOOL_MANAGED, &buffer_, nullptr);
    }
    ~GameSetUp()
    {
        if (texture_) texture_->Release();
        if (buffer_) buffer_->Release();
    }
    GameSetUp(const GameSetUp&) = delete;
    GameSetUp& operator=(const GameSetUp&) = delete;

    void Apply() const
    {
        IDirect3DDevice9* d = device_;
        for (const auto& [state, value] : kGameRender) d->SetRenderState(state, value);
        for (const auto& [state, value] : kGameStage) d->SetTextureStageState(0, state, value);
        for (const auto& [state, value] : kGameSampler) d->SetSamplerState(0, state, value);
        d->SetTexture(0, texture_);
        d->SetStreamSource(0, buffer_, 16, 24);
        d->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
        D3DMATRIX world{}, view{}, projection{};
        for (int i = 0; i < 4; ++i) world.m[i][i] = 2.0f, view.m[i][i] = 0.5f, projection.m[i][i] = 1.0f;
        world.m[3][0] = 7.0f;
        projection.m[2][3] = 1.0f;
        d->SetTransform(D3DTS_WORLD, &world);
        d->SetTransform(D3DTS_VIEW, &view);
        d->SetTransform(D3DTS_PROJECTION, &projection);
    }

private:
    IDirect3DDevice9* device_;
    IDirect3DTexture9* texture_ = nullptr;
    IDirect3DVertexBuffer9* buffer_ = nullptr;
};

// The shot camera with a shot whose keys stand ten metres ahead: its path passes under the
// menus, its keys and their numbers stand on the open picture. (A number under a panel costs
// one draw call more: the panel must cover its digits, which must cover the line.)
void ShowShot(CameraEngine& camera)
{
    camera.cameraSystemOn = true;
    camera.SelectCamera(camera_id::kShot, camera.view);
    camera.view.position = {};
    camera.view.rotation = Rotation{};
    camera.view.fieldOfView = 90.0f;
    // Screen pixels; at ten metres 36 pixels are a metre.
    const ScreenPoint through[] = {{1000, 100}, {1180, 300}, {600, 540}, {200, 560}};
    for (size_t k = 0; k < std::size(through); ++k) {
        const Vec3 at{(through[k].x - 640.0f) / 36.0f, 10.0f, (360.0f - through[k].y) / 36.0f};
        camera.shots.AddKey({at, Rotation{}, 90.0f}, static_cast<float>(k), {});
    }
    camera.shots.StepKey(-2, {});
}

TEST(DeviceCostD3DTest, EverythingShownTakesFewDrawCallsAndLeavesTheHostsStatesAsTheyFoundThem)
{
    sim::SimHost host;
    sim::D3DWindow window(1280, 720);
    ASSERT_TRUE(window.Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
    PlantScreen(host, window);
    LiveSettings().tutorialDone = 1;
    auto core = std::make_unique<OrvoCore>();
    core->RunStartup();
    ASSERT_TRUE(core->overlay.initialised);
    host.WriteGameMode(1);
    core->OnGameModeStored();
    ASSERT_TRUE(core->driving);
    OverlayController& overlay = core->overlay;
    overlay.tree->ShowCameraMenu(kCameraWithPage);
    overlay.ShowMenus(true);
    overlay.pages->ShowCameraPage(kCameraWithPage);
    overlay.pages->SetVisible(true);
    overlay.compass.SetVisible(true);
    core->ShowNotification("Camera: attached ready", 600.0f);
    ShowShot(core->camera);
    ASSERT_TRUE(sim::CountDeviceCalls(window.Device()));

    // Drawn over the states the replacement host leaves for its overlay, then over a game's.
    std::vector<uint32_t> overHostStates, overGameStates;
    ASSERT_TRUE(window.Frame([&] { core->OnHostFrame(); }));
    ASSERT_TRUE(window.ReadBackBuffer(overHostStates));
    auto* device = static_cast<IDirect3DDevice9*>(window.Device());
    const GameSetUp game(device);
    std::vector<sim::DeviceCounts> frames;
    for (int frame = 0; frame < 3; ++frame)
        ASSERT_TRUE(window.Frame([&] {
            game.Apply();
            const DeviceStates before = DeviceStates::Of(device);
            sim::ResetDeviceCounts();
            core->OnHostFrame();
            frames.push_back(sim::CountedDeviceCalls());
            Expect(DeviceStates::Of(device), before);
        }));
    EXPECT_GE(frames[0].draws, 3u) << "the overlay drew";
    EXPECT_LE(frames[0].draws, 10u);
    EXPECT_EQ(frames[2].draws, frames[0].draws);
    EXPECT_EQ(frames[2].locks, 0u) << "the same picture again writes no buffer";
    ASSERT_TRUE(window.ReadBackBuffer(overGameStates));
    EXPECT_TRUE(overGameStates == overHostStates) << "the overlay sets every state it draws with";
    window.SaveBackBuffer("device_cost_everything.png");
    StopRenderer();
}

}  // namespace
}  // namespace orvo
