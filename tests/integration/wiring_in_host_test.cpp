// Runs in a process of its own, with the host folder's gamepad stand-in as the XInput the
// plug-in loads (see tests/CMakeLists.txt): start-up must see the device and no settings file.
// The real Orvo.dll in the replacement host, driven as a player does, checked from outside:
// start-up finds every operation connected; the camera demonstration behind the plug-in's page
// shows its five scenes in the host camera and hands camera 7 back once; and each control
// scheme chosen on the page flies the free camera with its own input only.
#include <gtest/gtest.h>

#include <windows.h>
#include <xinput.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "camera/camera_math.h"
#include "d3d_window.h"
#include "host/host_layout.h"
#include "session.h"
#include "stage_model.h"

namespace orvo {
namespace {

namespace layout = host_layout;

constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr int kPageSchemeRow = 1;

struct Pose {
    Vec3 position;
    Rotation rotation;
    float fieldOfView = 0.0f;
};

// The game around the plug-in: its window and device, its menu page, its stage and a frame
// clock of 30 frames a second of stage time, and the player's keys, wheel and pad.
class Game {
public:
    static Game& Instance()
    {
        static Game* game = new Game;  // the device lives to the process's end, as in the game
        return *game;
    }

    [[nodiscard]] bool Ok() const { return window_.Ok() && session_.plugin; }
    [[nodiscard]] test::Session& Session() const { return session_; }

    // One host frame; while the game's menu shows the plug-in's page, the page is drawn first.
    void Frame(bool pageShown = false)
    {
        if (driving_) {
            stageTime_ += kFrameSeconds;
            stage_.WriteFrame(stageTime_);
        }
        const auto page = [&] {
            if (pageShown) session_.plugin->slots->drawFrontEndPage(session_.plugin);
        };
        window_.Frame([&] { session_.code.RunFrame(); }, page, false);
    }
    void Frames(int count, bool pageShown = false)
    {
        for (int i = 0; i < count; ++i) Frame(pageShown);
    }

    void StoreGameMode(int32_t mode)
    {
        driving_ = mode == 8;
        if (mode == 13) stageTime_ = 0.0;
        session_.code.StoreGameMode(mode);
    }

    void KeyDown(UINT key) { Send(WM_KEYDOWN, key, KeyBits(key)); }
    void KeyUp(UINT key) { Send(WM_KEYUP, key, KeyBits(key) | 0xC0000000); }
    void Press(UINT key)
    {
        KeyDown(key);
        KeyUp(key);
    }
    void Press(UINT key, int times)
    {
        for (int i = 0; i < times; ++i) Press(key);
    }
    void Wheel(int notches) { Send(WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), 0); }
    // The stand-in pad: connected from the start, this right trigger from now on.
    void RightTrigger(BYTE value)
    {
        XINPUT_GAMEPAD pad{};
        pad.bRightTrigger = value;
        if (setPad_) setPad_(&pad);
    }
    [[nodiscard]] bool PadAvailable() const { return setPad_ != nullptr; }

    // The plug-in's page: its host slot for the arrow keys; returns the scheme it reports.
    int32_t PageKey(bool up, bool down, bool left, bool right)
    {
        return session_.plugin->slots->handleFrontEndInput(session_.plugin, 0, up, down, left, right, false);
    }

    // What the host camera shows: the transform and field of view the plug-in wrote.
    [[nodiscard]] Pose HostCamera() const
    {
        const sim::SimHost& host = session_.host;
        const uint32_t transform = host.Objects().carView + layout::kCameraTransform;
        const auto word = [&](uint32_t i) { return host.Read<float>(transform + 4 * i); };
        Pose pose;
        for (uint32_t r = 0; r < 3; ++r) pose.rotation.rows[r] = {word(3 * r), word(3 * r + 1), word(3 * r + 2)};
        pose.position = {word(9), word(10), word(11)};
        pose.fieldOfView = host.Read<float>(host.Base() + layout::kFieldOfViewOutput);
        return pose;
    }

private:
    Game() : window_(640, 480)
    {
        // A player who has seen the tour; later processes start from a fresh installation.
        const std::string settings = sim::HostFolder() + "\\Plugins\\Orvo\\settings.ini";
        {
            std::ofstream out(settings, std::ios::binary | std::ios::trunc);
            out << "settingsVersion = 1.0.4\n[General]\ntutorialDone = 1\n";
        }
        // The pad is there before the plug-in first asks for it.
        if (HMODULE xinput = LoadLibraryA("xinput1_3.dll"))
            setPad_ = reinterpret_cast<void (*)(const XINPUT_GAMEPAD*)>(
                reinterpret_cast<void*>(GetProcAddress(xinput, "OrvoSimSetPad")));
        RightTrigger(0);
        if (window_.Ok()) window_.PlantInto(session_.host);
        SetForegroundWindow(static_cast<HWND>(window_.Window()));
        stage_.Prepare(120.0);
        test::StartedSession();
        std::remove(settings.c_str());
    }

    static LPARAM KeyBits(UINT key) { return static_cast<LPARAM>(MapVirtualKeyA(key, 0) << 16) | 1; }
    void Send(UINT message, WPARAM w, LPARAM l) { SendMessageA(static_cast<HWND>(window_.Window()), message, w, l); }

    sim::D3DWindow window_;
    test::Session& session_ = test::TheSession();
    sim::StageModel stage_{session_.host};
    void (*setPad_)(const XINPUT_GAMEPAD*) = nullptr;
    double stageTime_ = 0.0;
    bool driving_ = false;
};

float Along(const Vec3& a, const Vec3& b, const Vec3& axis) { return Dot(b - a, axis); }

TEST(WiringInHost, StartUpFindsEveryOperationConnected)
{
    Game& game = Game::Instance();
    ASSERT_TRUE(game.Ok()) << "a window, a Direct3D device and the plug-in are needed";
    EXPECT_TRUE(test::LogContains("Frame hook in place"));
    EXPECT_FALSE(test::LogContains("Not connected"));
}

// Before any run, as a player who opens the plug-in's page first would meet it.
TEST(WiringInHost, TheDemonstrationShowsItsScenesInTheHostCameraAndHandsCamera7BackOnce)
{
    Game& game = Game::Instance();
    ASSERT_TRUE(game.Ok());
    test::Session& s = game.Session();
    const auto rowsDrawn = [&] {
        s.game.calls.clear();
        game.Frame(true);
        for (const sim::HostGameCall& call : s.game.calls)
            if (call.text == "Freecam Mode") return true;
        return false;
    };
    const auto expectScene = [&](int scene, const Pose& expected) {
        game.Frame(true);
        const Pose shown = game.HostCamera();
        EXPECT_NEAR(shown.position.x, expected.position.x, 1e-4f) << "scene " << scene;
        EXPECT_NEAR(shown.position.y, expected.position.y, 1e-4f) << "scene " << scene;
        EXPECT_NEAR(shown.position.z, expected.position.z, 1e-4f) << "scene " << scene;
        for (int r = 0; r < 3; ++r) {
            const Vec3 a = shown.rotation.rows[r], b = expected.rotation.rows[r];
            EXPECT_NEAR(a.x, b.x, 1e-4f) << "scene " << scene << " row " << r;
            EXPECT_NEAR(a.y, b.y, 1e-4f) << "scene " << scene << " row " << r;
            EXPECT_NEAR(a.z, b.z, 1e-4f) << "scene " << scene << " row " << r;
        }
        EXPECT_NEAR(shown.fieldOfView, expected.fieldOfView, 1e-4f) << "scene " << scene;
    };
    // The five scenes as the page's demonstration shows them.
    const Pose scenes[5] = {
        {{1.2283f, 44.74f, -1.4011f},
         {{Vec3{0.9973f, 0.05403f, -0.04969f}, Vec3{-0.03416f, 0.9408f, 0.3371f}, Vec3{0.06497f, -0.3345f, 0.9401f}}},
         13.2f},
        {{0.08f, 41.45f, -1.18f},
         {{Vec3{1.0f, 0.02f, 0.01f}, Vec3{-0.021f, 0.998f, 0.065f}, Vec3{-0.009f, -0.065f, 0.998f}}},
         31.8f},
        {{3.68f, 42.86f, -1.08f},
         {{Vec3{0.834f, 0.551f, 0.01f}, Vec3{-0.551f, 0.833f, 0.044f}, Vec3{0.016f, -0.042f, 0.999f}}},
         36.53f},
        {{-1.92f, 99.56f, -0.08f},
         {{Vec3{-0.969f, -0.247f, 0.01f}, Vec3{0.243f, -0.958f, -0.149f}, Vec3{0.047f, -0.142f, 0.989f}}},
         58.96f},
        {{-3.82f, 90.85f, -1.27f},
         {{Vec3{0.889f, -0.458f, 0.01f}, Vec3{0.449f, 0.876f, 0.179f}, Vec3{-0.091f, -0.155f, 0.984f}}},
         27.87f},
    };

    game.StoreGameMode(3);
    EXPECT_TRUE(rowsDrawn());
    const uint32_t selectsBefore = s.code.Record().selectCalls;
    game.Press(VK_F9);
    EXPECT_FALSE(rowsDrawn()) << "the rows make way for the demonstration";
    expectScene(0, scenes[0]);
    for (int step = 1; step <= 5; ++step) {
        game.Press(VK_TAB);
        expectScene(step % 5, scenes[step % 5]);
    }

    // F9 again: the rows come back and the game gets its camera 7, once, marked as ours.
    const uint32_t selectsWhileRunning = s.code.Record().selectCalls;
    EXPECT_GT(selectsWhileRunning, selectsBefore) << "the plug-in took the host camera over";
    game.Press(VK_F9);
    EXPECT_TRUE(rowsDrawn());
    game.Frames(10, true);
    EXPECT_EQ(s.code.Record().selectCalls, selectsWhileRunning + 1);
    EXPECT_EQ(s.code.Record().selectLastTag, 220);
    EXPECT_EQ(s.host.HostCameraId(), 7);
    const Pose after = game.HostCamera();
    game.Press(VK_TAB);  // stopped: Tab steps nothing
    game.Frames(3, true);
    EXPECT_EQ(game.HostCamera().position.y, after.position.y) << "the plug-in no longer writes the camera";

    // Leaving the page while it runs ends it the same way.
    game.Press(VK_F9);
    expectScene(0, scenes[0]);
    const uint32_t selectsBeforeLeaving = s.code.Record().selectCalls;
    game.Frames(10, false);
    EXPECT_EQ(s.code.Record().selectCalls, selectsBeforeLeaving + 1);
    EXPECT_EQ(s.code.Record().selectLastTag, 220);
    EXPECT_EQ(s.host.HostCameraId(), 7);
    EXPECT_TRUE(rowsDrawn()) << "the next visit shows the rows";
    game.Frames(2, false);
}

// A stage run from the game's menu, the free camera switched on.
void StartRunWithTheFreeCamera(Game& game)
{
    game.StoreGameMode(5);
    game.StoreGameMode(3);
    game.Frames(2);
    game.StoreGameMode(13);
    game.Frames(2);
    game.StoreGameMode(10);
    game.StoreGameMode(8);
    game.Frames(3);
    game.Press(VK_F9);
    game.Frames(5);
}

// What a player does for a second, and how far forward the free camera goes with it.
enum class Input { HoldForwardKey, TurnWheel, PullRightTrigger };

struct SchemeCase {
    int32_t scheme;
    const char* name;
    Input own;  // the input the scheme documents; the others leave the camera where it is
};

void PrintTo(const SchemeCase& c, std::ostream* out) { *out << c.name; }

class SchemeFlight : public ::testing::TestWithParam<SchemeCase> {
protected:
    // Forward travel along the camera's view over `frames` frames of the input.
    static float Fly(Game& game, Input input, int frames, float* lastFrameSpeed = nullptr)
    {
        const Pose start = game.HostCamera();
        Pose previous = start;
        if (input == Input::HoldForwardKey) game.KeyDown('E');
        if (input == Input::PullRightTrigger) game.RightTrigger(255);
        for (int i = 0; i < frames; ++i) {
            if (input == Input::TurnWheel) game.Wheel(1);
            game.Frame();
            const Pose now = game.HostCamera();
            if (lastFrameSpeed)
                *lastFrameSpeed = Along(previous.position, now.position, start.rotation.rows[1]) / kFrameSeconds;
            previous = now;
        }
        const float travel = Along(start.position, game.HostCamera().position, start.rotation.rows[1]);
        if (input == Input::HoldForwardKey) game.KeyUp('E');
        if (input == Input::PullRightTrigger) game.RightTrigger(0);
        game.Frames(2);
        return travel;
    }
};

TEST_P(SchemeFlight, TheSchemeChosenOnThePageFliesWithItsOwnInput)
{
    const SchemeCase& c = GetParam();
    Game& game = Game::Instance();
    ASSERT_TRUE(game.Ok());
    ASSERT_TRUE(game.PadAvailable()) << "the host folder's gamepad stand-in was not loaded";

    // The game's menu: the plug-in's page, its scheme row set with the arrow keys.
    game.StoreGameMode(5);
    game.StoreGameMode(3);
    game.Frame(true);
    static bool onSchemeRow = false;
    if (!onSchemeRow) game.PageKey(false, true, false, false);
    onSchemeRow = true;
    int32_t scheme = game.PageKey(false, false, false, false);
    for (int i = 0; i < 3 && scheme != c.scheme; ++i) scheme = game.PageKey(false, false, false, true);
    ASSERT_EQ(scheme, c.scheme);
    game.Frames(2, true);
    game.Frames(2, false);

    // A run, the free camera on.
    game.StoreGameMode(13);
    game.StoreGameMode(10);
    game.StoreGameMode(8);
    game.Frames(3);
    game.Press(VK_F9);
    game.Frames(5);
    ASSERT_EQ(game.Session().host.HostCameraId(), 1) << "the plug-in's camera drives the host camera";

    for (Input input : {Input::HoldForwardKey, Input::TurnWheel, Input::PullRightTrigger}) {
        float speed = 0.0f;
        const float travel = Fly(game, input, 30, &speed);
        if (input != c.own) {
            EXPECT_NEAR(travel, 0.0f, 1e-3f) << c.name << " moved with another scheme's input";
            continue;
        }
        switch (input) {
        case Input::HoldForwardKey:
            // From rest toward the top speed of 20 m/s, which it holds by the end of the second.
            EXPECT_GT(travel, 12.0f) << c.name;
            EXPECT_LT(travel, 20.0f) << c.name;
            EXPECT_NEAR(speed, 20.0f, 0.2f) << c.name;
            break;
        case Input::TurnWheel:
            // A notch a frame, 120 units at 0.005 m each.
            EXPECT_NEAR(travel, 30 * 120 * 0.005f, 0.01f) << c.name;
            break;
        case Input::PullRightTrigger:
            // A full trigger adds 0.25 m/s a frame: 7.5 m/s after 30 frames.
            EXPECT_NEAR(speed, 7.5f, 0.3f) << c.name;
            EXPECT_NEAR(travel, 0.25f * (30.0f * 31.0f / 2.0f) * static_cast<float>(kFrameSeconds), 0.3f) << c.name;
            break;
        }
    }
    game.Press(VK_F9);
    game.Frames(2);
}

INSTANTIATE_TEST_SUITE_P(Schemes, SchemeFlight,
                         ::testing::Values(SchemeCase{1, "ESDF", Input::HoldForwardKey},
                                           SchemeCase{0, "Legacy", Input::TurnWheel},
                                           SchemeCase{2, "XBOX", Input::PullRightTrigger}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game sets up its car view only after it stored the run preparation: the plug-in still
// finds it, and its camera drives the picture.
TEST(WiringInHost, ACarViewSetUpDuringRunPreparationIsFound)
{
    Game& game = Game::Instance();
    ASSERT_TRUE(game.Ok());
    sim::SimHost& host = game.Session().host;
    const uint32_t slot = host.Base() + layout::kCarViewSlot;
    const uint32_t carView = host.Read<uint32_t>(slot);
    game.StoreGameMode(5);
    game.StoreGameMode(3);
    game.Frames(2);
    host.Write<uint32_t>(slot, 0);
    game.StoreGameMode(13);
    game.Frames(2);
    host.Write<uint32_t>(slot, carView);
    game.Frames(2);
    game.StoreGameMode(10);
    game.StoreGameMode(8);
    game.Frames(3);

    game.Press(VK_F9);
    game.Frames(2);
    // The game moves its own camera somewhere the plug-in's does not go; the plug-in's frame
    // puts it back.
    const uint32_t eye = carView + layout::kCameraTransform + 36;
    const float placed = host.Read<float>(eye);
    host.Write<float>(eye, placed - 12345.0f);
    game.Frames(1);
    EXPECT_EQ(host.Read<float>(eye), placed) << "the plug-in's camera drives the host camera";
    game.Press(VK_F9);
    game.Frames(2);
}

// The field of view of Orvo's settings menu is the lens the free camera starts with.
TEST(WiringInHost, TheSettingsFieldOfViewIsTheFreeCamerasStartingLens)
{
    Game& game = Game::Instance();
    ASSERT_TRUE(game.Ok());
    StartRunWithTheFreeCamera(game);
    EXPECT_NEAR(game.HostCamera().fieldOfView, 75.0f, 1e-3f) << "the factory lens";

    // The menus, the free camera's "Orvo settings...", its field of view ten steps up.
    game.Press('H');
    game.Press(VK_DOWN, 6);
    game.Press(VK_RETURN);
    game.Press(VK_DOWN, 2);
    game.Press(VK_RIGHT, 10);
    game.Press(VK_BACK);
    game.Press('H');
    game.Frames(2);
    game.Press(VK_F9);  // off, and on again
    game.Frames(2);
    game.Press(VK_F9);
    game.Frames(2);
    EXPECT_NEAR(game.HostCamera().fieldOfView, 80.0f, 1e-3f);

    game.Press(VK_F9);
    game.Frames(2);
}

}  // namespace
}  // namespace orvo
