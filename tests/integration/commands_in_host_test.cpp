// Runs in a process of its own, with the host folder's stand-in gamepad (see tests/CMakeLists.txt).
// Every command of the hotkey table, every camera's menu, the control schemes of the plug-in's
// page and the page's camera demonstration, used as a player uses them: the real Orvo.dll in
// the replacement host, key messages to the game's window, the mouse wheel through the system's
// input queue, the stand-in gamepad, the page's own calls. What they did is read from outside
// the plug-in: the host camera and the camera selections in host memory, the picture.
//
// One table, one row per command or item, played in order in one stage run; each row first
// brings the run to where its command applies, the way a player would get there.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host_run.h"
#include "support/geometry.h"
#include "test_support.h"

namespace orvo {
namespace {

using test::Box;
using test::HostCameraPose;
using test::HostRun;
using test::Picture;
namespace box = test::overlay_box;

constexpr int32_t kFrontEnd = 3, kReset = 5, kStageLoad = 10, kPrepareRun = 13, kDrivingStage = 8;
// The game's own camera while the plug-in leaves it alone.
constexpr int32_t kGameCamera = 3;
// The host camera the plug-in drives, and the tag of its own camera selections.
constexpr int32_t kDrivenCamera = 1;
constexpr int32_t kPluginTag = 220;

// The plug-in's page: its rows, and the control schemes in the order the page lists them.
constexpr int kSchemeRow = 1;
constexpr const char* kSchemeRowLabel = "Freecam Mode";
enum Scheme : int32_t { kLegacy = 0, kEsdf = 1, kXbox = 2 };

// The cameras in switching order.
enum Camera : int { kFree, kAttached, kTrackside, kOrbit, kChase, kCarRelative, kLookAhead, kTransition, kPath, kShot };
[[nodiscard]] bool DrivesItself(Camera c) { return c == kTrackside || c == kChase || c == kLookAhead; }

// XInput's button bits.
constexpr uint16_t kPadUp = 0x0001, kPadDown = 0x0002, kPadRight = 0x0008, kPadStart = 0x0010, kPadBack = 0x0020;
constexpr uint16_t kPadLeftThumb = 0x0040;
constexpr uint16_t kPadRb = 0x0200, kPadA = 0x1000, kPadB = 0x2000, kPadX = 0x4000, kPadY = 0x8000;

// The product's rules the rows hold the plug-in to.
constexpr float kTopSpeed = 20.0f;         // the free camera's top speed, m/s
constexpr float kWheelStep = 120 * 0.005f;  // metres one wheel notch moves the mouse-flown camera
constexpr float kStickSlide = 0.25f * kTopSpeed;  // m/s, the move stick pushed fully
constexpr float kRollPerNotch = 120 * 0.0005f;    // radians, the wheel with the roll key held
constexpr Vec3 kNearCarOffset{4.5f, 5.5f, 1.25f};
constexpr float kNearCarFieldOfView = 45.0f;
constexpr float kPlaceAheadMetres = 100.0f, kPlaceAheadLift = 2.0f;
constexpr float kOrbitRadiusStep = 0.5f;  // metres a menu step changes the orbit's radius by
constexpr float kFreeCameraLens = 75.0f, kLensStep = 0.5f;  // degrees: the factory lens, a menu step

// The page's demonstration scenes: position, rotation rows, field of view.
struct Scene {
    Vec3 position;
    Rotation rotation;
    float fieldOfView;
};
const Scene kScenes[5] = {
    {{1.2283f, 44.74f, -1.4011f},
     {{Vec3{0.9973f, 0.05403f, -0.04969f}, Vec3{-0.03416f, 0.9408f, 0.3371f}, Vec3{0.06497f, -0.3345f, 0.9401f}}},
     13.2f},
    {{0.08f, 41.45f, -1.18f}, {{Vec3{1.0f, 0.02f, 0.01f}, Vec3{-0.021f, 0.998f, 0.065f}, Vec3{-0.009f, -0.065f, 0.998f}}}, 31.8f},
    {{3.68f, 42.86f, -1.08f}, {{Vec3{0.834f, 0.551f, 0.01f}, Vec3{-0.551f, 0.833f, 0.044f}, Vec3{0.016f, -0.042f, 0.999f}}}, 36.53f},
    {{-1.92f, 99.56f, -0.08f},
     {{Vec3{-0.969f, -0.247f, 0.01f}, Vec3{0.243f, -0.958f, -0.149f}, Vec3{0.047f, -0.142f, 0.989f}}},
     58.96f},
    {{-3.82f, 90.85f, -1.27f}, {{Vec3{0.889f, -0.458f, 0.01f}, Vec3{0.449f, 0.876f, 0.179f}, Vec3{-0.091f, -0.155f, 0.984f}}}, 27.87f},
};

// What the player can tell from outside the plug-in at one moment.
struct Seen {
    HostCameraPose camera;
    sim::CarPose car;
    uint32_t selectCalls = 0;
    int32_t selectTag = 0;
    bool pageRows = false;  // the page drew its rows in the last frame
    Picture picture;        // only for rows that look
};

// The run, and what the player knows of where it stands: the page's selected row and scheme,
// and whether the free camera's inertia is on.
class Player {
public:
    HostRun run;

    [[nodiscard]] Seen Observe(bool look)
    {
        Seen s;
        if (look) s.picture = run.Look();
        s.camera = run.Camera();
        s.car = run.Car();
        s.selectCalls = run.Record().selectCalls;
        s.selectTag = run.Record().selectLastTag;
        s.pageRows = run.PageShowsText(kSchemeRowLabel);
        return s;
    }

    void Press(const std::string& keys, int times = 1, int frames = 2)
    {
        run.Press(keys, times);
        run.Frames(frames);
    }

    // Keys pressed one after the other, words apart: "H Down*2 Right H" (a word*N is N presses);
    // then that many frames.
    void Type(const std::string& words, int frames = 2)
    {
        std::istringstream in(words);
        for (std::string word; in >> word;) {
            const size_t star = word.find('*');
            const int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
            const std::string keys = word.substr(0, star);
            if (keys == "Left" || keys == "Right") PaceTap();
            run.Press(keys, times);
        }
        run.Frames(frames);
    }

    // The game's menu with the plug-in's page, as after leaving a run.
    void OnPage()
    {
        if (run.GameMode() != kFrontEnd) {
            run.StoreGameMode(kReset);
            run.StoreGameMode(kFrontEnd);
        }
        run.ShowPage(true);
        run.Frames(3);
    }

    // The page's camera demonstration, started with F9 unless it runs.
    void DemonstrationRunning()
    {
        OnPage();
        if (!demonstration) Press("F9");
        demonstration = true;
    }

    // A new stage run from the game's menu, the game's own camera showing.
    void StartRun()
    {
        // The game's menu goes away a few frames before the stage is prepared.
        run.ShowPage(false);
        demonstration = false;
        run.Frames(2);
        run.StoreGameMode(kPrepareRun);
        run.StoreGameMode(kStageLoad);
        run.StoreGameMode(kDrivingStage);
        run.Frames(5);
        run.session().code.SelectCamera(kGameCamera, 0);
        run.Frames(2);
    }

    void InRun()
    {
        if (run.GameMode() != kDrivingStage) StartRun();
    }

    // On the page: the scheme row chosen and stepped right until it shows the scheme.
    void ChooseScheme(Scheme s)
    {
        while (pageRow_ != kSchemeRow) {
            run.PageInput(false, true, false, false, false);
            pageRow_ = (pageRow_ + 1) % 4;
        }
        for (int i = 0; i < 3 && scheme_ != s; ++i) scheme_ = static_cast<Scheme>(run.PageInput(false, false, false, true, false));
        EXPECT_EQ(scheme_, s) << "the page's scheme row";
    }

    // The free camera flying in a run with that scheme (chosen on the page when it differs),
    // without inertia.
    void FreeCamera(Scheme s)
    {
        if (s != scheme_) {
            OnPage();
            ChooseScheme(s);
            StartRun();
        }
        FreeCamera();
        if (inertia) Press("F8");
        inertia = false;
    }

    // The free camera: F9 switches to it, or, when it was already on, hands the view back and
    // a second F9 takes it again.
    void FreeCamera()
    {
        InRun();
        Press("F9");
        if (run.Camera().id != kDrivenCamera) Press("F9");
        ASSERT_EQ(run.Camera().id, kDrivenCamera) << "the free camera did not come on";
    }

    void CamerasOff()
    {
        FreeCamera();
        Press("F9");
    }

    // A camera reached with Tab from the free camera; cameras the player may fly themselves
    // are left to the player, or set to drive themselves with Space.
    void ToCamera(Camera c, bool automatic = false)
    {
        FreeCamera();
        ToCameraFromFree(c, automatic);
    }
    void ToCameraFromFree(Camera c, bool automatic = false)
    {
        Press("Tab", c);
        if (automatic && !DrivesItself(c)) Press("Space");
    }

    // Menus are opened and closed by the rows that use them; this finds them closed.
    void OpenMenus() { Press("H"); }

    // The tour at that page (started again from the Orvo settings menu when it does not run).
    void InTour(int step)
    {
        if (tourStep < 0) {
            FreeCamera();
            Type("H Down*6 Enter Down*4 Enter");
            tourStep = 0;
        }
        for (; tourStep < step; ++tourStep) Press("Space");
    }

    // The page's scheme, and the scheme a menu changed it to.
    [[nodiscard]] Scheme SchemeInUse() const { return scheme_; }
    void SchemeChangedTo(Scheme s) { scheme_ = s; }

    bool inertia = false;
    bool demonstration = false;
    int tourStep = -1;  // the tour's page while it runs
    // Poses the rows keep between their set-up and their check.
    Vec3 kept[2];
    double shotMoments[3] = {};  // when the shot rows placed their keys

private:
    // The menus take Left or Right coming sooner than 75 ms after the last as the key held, and
    // step a choice or a switch only every few hundred ms then; a player's separate taps are
    // further apart, so a word of taps waits for that (the taps inside a word are a held key).
    void PaceTap()
    {
        const auto gap = std::chrono::milliseconds(120);
        const auto now = std::chrono::steady_clock::now();
        if (now - lastTap_ < gap) std::this_thread::sleep_for(gap - (now - lastTap_));
        lastTap_ = std::chrono::steady_clock::now();
    }

    std::chrono::steady_clock::time_point lastTap_;
    int pageRow_ = 0;
    Scheme scheme_ = kEsdf;  // as the settings file the run starts with says
};

// Geometry of what is seen.
[[nodiscard]] float Degrees(Vec3 a, Vec3 b)
{
    const float c = Dot(Normalize(a), Normalize(b));
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c))) * kDegrees;
}
[[nodiscard]] float AimError(const HostCameraPose& c, Vec3 point) { return Degrees(c.rotation.rows[1], point - c.position); }
// The move between two poses in the first pose's own axes: right, forward, up.
[[nodiscard]] Vec3 Moved(const HostCameraPose& from, const HostCameraPose& to)
{
    const Vec3 d = to.position - from.position;
    return {Dot(d, from.rotation.rows[0]), Dot(d, from.rotation.rows[1]), Dot(d, from.rotation.rows[2])};
}
[[nodiscard]] bool SameView(const HostCameraPose& a, const HostCameraPose& b)
{
    return Distance(a.position, b.position) < 1e-3f && Degrees(a.rotation.rows[1], b.rotation.rows[1]) < 0.01f &&
           std::fabs(a.fieldOfView - b.fieldOfView) < 1e-3f;
}
// Where the car is in its own axes, seen from the camera: right, ahead, above.
[[nodiscard]] Vec3 CameraFromCar(const HostCameraPose& c, const sim::CarPose& car)
{
    return WorldToLocal(car.rotation, car.position, c.position);
}

[[nodiscard]] float PlanarDistance(Vec3 a, Vec3 b) { return PlanarLength(a - b); }

// How far the camera stands from the road's centre line, across the ground.
[[nodiscard]] float OffTheRoad(Player& p, const Seen& seen)
{
    float nearest = 1e9f;
    for (float d = seen.car.distance - 400.0f; d < seen.car.distance + 400.0f; d += 0.5f)
        nearest = std::fmin(nearest, PlanarDistance(seen.camera.position, p.run.Road().At(d).position));
    return nearest;
}

[[nodiscard]] std::string PluginFolder() { return sim::HostFolder() + "\\Plugins\\Orvo\\"; }
[[nodiscard]] std::string SettingsFile() { return PluginFolder() + "settings.ini"; }
[[nodiscard]] std::string PresetFile() { return PluginFolder() + "camera_presets.dat"; }

// The camera moved by that much along one of its own axes (right, forward, up), and only along it.
void ExpectMovedAlong(const Seen& before, const Seen& after, Vec3 axis, float metres, float tolerance)
{
    const Vec3 moved = Moved(before.camera, after.camera);
    EXPECT_NEAR(Dot(moved, axis), metres, tolerance);
    EXPECT_LT(Length(moved - axis * Dot(moved, axis)), tolerance) << "and only along it";
}

// The flight inputs the three schemes document, each for a third of a second.
void HoldForwardKey(Player& p) { p.run.Hold("E", 10); }
void TurnWheel(Player& p)
{
    for (int i = 0; i < 10; ++i) p.run.Wheel(1);
}
void PushStickAndTrigger(Player& p)
{
    sim::PadInput pad;
    pad.leftX = 1.0f;
    pad.rightTrigger = 1.0f;
    p.run.Pad(pad, 10);
}

// Another scheme's input leaves the camera where it is.
void ExpectUnmovedBy(Player& p, void (*input)(Player&), const char* what)
{
    const HostCameraPose before = p.run.Camera();
    input(p);
    EXPECT_LT(Distance(before.position, p.run.Camera().position), 1e-3f) << what << " flies with another scheme";
}

// A notification the input brought up: text in the notification's box that was not there.
// Notices last seconds of the system clock, so rows that check one look in the next frame.
void ExpectNewNotification(const Seen& before, const Seen& after)
{
    const Picture& p = after.picture;
    EXPECT_GT(p.TextPixels(box::NotificationText(p)), 30) << "a notification";
    EXPECT_GT(p.ChangedPixels(before.picture, box::Notification(p)), 100) << "a notification that was not there";
}

// The chase camera just switched to: its notice and its lens, and a few frames on, it follows
// behind the car.
void ExpectChaseCameraCameOn(Player& p, const Seen& before, const Seen& after)
{
    ExpectNewNotification(before, after);
    EXPECT_NEAR(after.camera.fieldOfView, 35.0f, 1e-3f) << "the chase camera's lens";
    p.run.Frames(10);
    const HostCameraPose c = p.run.Camera();
    EXPECT_LT(CameraFromCar(c, p.run.Car()).y, -2.0f) << "behind the car";
    EXPECT_LT(Distance(c.position, p.run.Car().position), 15.0f) << "with the car";
}

void ExpectUnchangedNotification(const Seen& before, const Seen& after)
{
    const Picture& p = after.picture;
    EXPECT_LT(p.ChangedPixels(before.picture, box::Notification(p)), 20) << "no new notification";
}

// An overlay panel that the key shows over the box and, pressed again, puts away.
void ExpectShownThenHidden(Player& p, const std::string& keys, const Box& where, const char* what)
{
    EXPECT_GT(p.run.Look().Covered(where), 0.9f) << what << " shown";
    p.Press(keys);
    EXPECT_LT(p.run.Look().Covered(where), 0.01f) << what << " put away again";
}

const Box kCompass{136.0f, 58.0f, 164.0f, 84.0f};
// A stretch of the framing grid's left vertical line above every panel.
const Box kGridLine{58.0f, 2.0f, 60.5f, 18.0f};
const Box kPageText = box::kPageText;
// The tour: its practice page and last page, and where the practice menu's message shows.
constexpr int kPracticeStep = 4, kLastTourStep = 9;
const Box kPracticeMessage{8.35f, 70.5f, 48.35f, 80.5f};

struct Row {
    const char* name;  // the command or item, as the test's name
    const char* what;  // what the player does, and what they see
    std::function<void(Player&)> from;   // brings the run to where the command applies
    std::function<void(Player&)> input;  // the player's input, with the frames it takes
    bool look;                           // the check reads the picture
    std::function<void(Player&, const Seen& before, const Seen& after)> expect;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Input that is one key, one pad button or a pad chord.
std::function<void(Player&)> Key(std::string keys, int frames = 2)
{
    return [keys, frames](Player& p) { p.Press(keys, 1, frames); };
}
std::function<void(Player&)> PadButton(uint16_t button, uint16_t held = 0)
{
    return [button, held](Player& p) { p.run.PadPress(button, held); };
}
void Nothing(Player&) {}

// The transition camera with a view kept as its end view (A) or its start view (B): the view
// by the car, kept with the first action, and the view down the road, kept with the second.
void TransitionWithViewsKept(Player& p)
{
    p.ToCamera(kTransition);
    p.Press("M");
    p.kept[0] = p.run.Camera().position;
    p.Press("Ctrl+2");
    p.Press("N");
    p.kept[1] = p.run.Camera().position;
    p.Press("Ctrl+3");
}

void ExpectAtKept(int which, const Seen& after, Player& p)
{
    EXPECT_LT(Distance(after.camera.position, p.kept[which]), 0.05f) << "back at the kept view";
}

// A view just kept (0 the end view, 1 the start view): placed elsewhere, then called back.
void ExpectRecalled(Player& p, int which)
{
    p.Press(which == 0 ? "N" : "M");
    p.Press(which == 0 ? "Shift+2" : "Shift+3");
    ExpectAtKept(which, p.Observe(false), p);
}

const std::vector<Row> kRows = {
    // --- Each control scheme of the page flies the free camera with its own input ------------
    {"SchemeEsdf_ForwardKeyFliesAtTopSpeed", "\"ESDF\": the forward key held one second flies forward, at 20 m/s by its end",
     [](Player& p) { p.FreeCamera(kEsdf); }, Nothing, false,
     [](Player& p, const Seen& before, const Seen&) {
         p.run.KeysDown("E");
         p.run.Frames(HostRun::FramesOf(0.7));
         const HostCameraPose mid = p.run.Camera();
         p.run.Frames(HostRun::FramesOf(0.3));
         p.run.KeysUp("E");
         const HostCameraPose end = p.run.Camera();
         const Vec3 moved = Moved(before.camera, end);
         EXPECT_GT(moved.y, 14.0f) << "forward";
         EXPECT_LT(std::fabs(moved.x) + std::fabs(moved.z), 0.1f) << "straight ahead";
         EXPECT_NEAR(Moved(mid, end).y / 0.3f, kTopSpeed, 0.6f) << "the speed at the end of the second";
         p.run.Frames(3);
         EXPECT_LT(Distance(p.run.Camera().position, end.position), 0.8f) << "let go, it stops";
         // The wheel is this scheme's top-speed control, so only the pad is tried.
         ExpectUnmovedBy(p, PushStickAndTrigger, "the pad");
     }},
    {"SchemeXbox_StickFlies", "\"XBOX\": the move stick pushed right one second slides the camera right",
     [](Player& p) { p.FreeCamera(kXbox); },
     [](Player& p) {
         sim::PadInput pad;
         pad.leftX = 1.0f;
         p.run.Pad(pad, HostRun::FramesOf(1.0));
     },
     false,
     [](Player& p, const Seen& before, const Seen& after) {
         ExpectMovedAlong(before, after, {1, 0, 0}, kStickSlide, 0.3f);
         ExpectUnmovedBy(p, HoldForwardKey, "the forward key");
         ExpectUnmovedBy(p, TurnWheel, "the wheel");
     }},
    {"SchemeLegacy_WheelFlies", "\"Legacy\": a wheel notch moves the camera forward by one wheel step",
     [](Player& p) { p.FreeCamera(kLegacy); }, [](Player& p) { p.run.Wheel(1); p.run.Frames(2); }, false,
     [](Player& p, const Seen& before, const Seen& after) {
         ExpectMovedAlong(before, after, {0, 1, 0}, kWheelStep, 0.01f);
         ExpectUnmovedBy(p, HoldForwardKey, "the forward key");
         ExpectUnmovedBy(p, PushStickAndTrigger, "the pad");
     }},

    // --- The hotkey commands in a stage run ---------------------------------------------------
    {"FreeCamera_F9_TakesTheHostCamera", "F9 with the cameras off: the plug-in takes the host camera where the game's was",
     [](Player& p) { p.CamerasOff(); }, Key("F9", 0), true,
     [](Player&, const Seen& before, const Seen& after) {
         EXPECT_EQ(before.camera.id, kGameCamera);
         EXPECT_EQ(after.camera.id, kDrivenCamera);
         EXPECT_EQ(after.selectCalls, before.selectCalls + 1);
         EXPECT_EQ(after.selectTag, kPluginTag);
         EXPECT_LT(Distance(after.camera.position, before.camera.position), 1e-3f) << "continues the game's picture";
         ExpectNewNotification(before, after);
     }},
    {"FreeCamera_F9_HandsTheCameraBack", "F9 on the free camera: the game's own camera again",
     [](Player& p) { p.FreeCamera(); }, Key("F9", 0), true,
     [](Player&, const Seen& before, const Seen& after) {
         EXPECT_EQ(after.camera.id, kGameCamera);
         EXPECT_EQ(after.selectCalls, before.selectCalls + 1);
         EXPECT_EQ(after.selectTag, kPluginTag);
         EXPECT_NEAR(Distance(after.camera.position, after.car.position), 7.9f, 0.5f) << "the game's chase camera";
         ExpectNewNotification(before, after);
     }},
    {"GiveViewBack_PadLeftStickClick", "a click of the pad's left stick on the free camera: the game's own camera again, "
     "said in a notification",
     [](Player& p) { p.FreeCamera(); }, PadButton(kPadLeftThumb), true,
     [](Player&, const Seen& before, const Seen& after) {
         EXPECT_EQ(after.camera.id, kGameCamera);
         EXPECT_EQ(after.selectCalls, before.selectCalls + 1);
         EXPECT_EQ(after.selectTag, kPluginTag);
         ExpectNewNotification(before, after);
     }},
    {"FreeCameraInertia_F8_Coasts", "F8: inertia on, said in a notification; the camera coasts on after the key",
     [](Player& p) { p.FreeCamera(kEsdf); }, Key("F8", 0), true,
     [](Player& p, const Seen& before, const Seen& after) {
         p.inertia = true;
         ExpectNewNotification(before, after);
         p.run.Hold("E", 10);
         const HostCameraPose released = p.run.Camera();
         p.run.Frames(10);
         EXPECT_GT(Moved(released, p.run.Camera()).y, 1.0f) << "coasting";
     }},
    {"HostCameraKey_F7_DoesNothing", "F7 in a run changes nothing", [](Player& p) { p.FreeCamera(); }, Key("F7"), true,
     [](Player&, const Seen& before, const Seen& after) {
         EXPECT_TRUE(SameView(before.camera, after.camera));
         EXPECT_EQ(after.selectCalls, before.selectCalls);
         ExpectUnchangedNotification(before, after);
     }},
    {"NextCamera_Tab", "Tab on the orbit camera: the chase camera, its lens and its chase",
     [](Player& p) { p.ToCamera(kOrbit); }, Key("Tab", 0), true,
     [](Player& p, const Seen& before, const Seen& after) {
         EXPECT_NEAR(before.camera.fieldOfView, 50.0f, 1e-3f) << "the orbit camera's lens";
         ExpectChaseCameraCameOn(p, before, after);
     }},
    {"PreviousCamera_ShiftTab", "Shift+Tab on the car-relative camera: the chase camera, its lens and its chase",
     [](Player& p) { p.ToCamera(kCarRelative); }, Key("Shift+Tab", 0), true, ExpectChaseCameraCameOn},
    {"AutomaticMode_Space", "Space on the attached camera: it drives itself, riding with the car",
     [](Player& p) { p.ToCamera(kAttached); p.Press("N"); }, Key("Space", 5), false,
     [](Player&, const Seen& before, const Seen& after) {
         EXPECT_GT(Distance(before.camera.position, before.car.position), 5.0f) << "left behind while flown by hand";
         EXPECT_LT(Distance(after.camera.position, after.car.position), 2.5f) << "on the car";
     }},
    {"AutomaticMode_PadStart", "Start on the pad does the same",
     [](Player& p) { p.ToCamera(kAttached); p.Press("N"); }, PadButton(kPadStart), false,
     [](Player& p, const Seen& before, const Seen&) {
         p.run.Frames(3);
         EXPECT_GT(Distance(before.camera.position, before.car.position), 5.0f);
         EXPECT_LT(Distance(p.run.Camera().position, p.run.Car().position), 2.5f) << "on the car";
     }},
    {"PlaceNearCar_M", "M: the camera by the car, pointed at it, with its near lens", [](Player& p) { p.FreeCamera(); },
     Key("M", 1), false,
     [](Player&, const Seen&, const Seen& after) {
         EXPECT_NEAR(Distance(after.camera.position, after.car.position), Length(kNearCarOffset), 1.5f);
         EXPECT_LT(AimError(after.camera, after.car.position), 12.0f);
         EXPECT_NEAR(after.camera.fieldOfView, kNearCarFieldOfView, 1e-3f);
     }},
    {"AimAtCar_L", "L: the camera turns to the car where it stands",
     [](Player& p) { p.FreeCamera(); p.Press("M"); p.run.Frames(30); }, Key("L", 1), false,
     [](Player&, const Seen& before, const Seen& after) {
         EXPECT_GT(AimError(before.camera, before.car.position), 20.0f) << "the car drove out of the picture";
         EXPECT_LT(Distance(after.camera.position, before.camera.position), 1e-3f) << "stays where it is";
         EXPECT_LT(AimError(after.camera, after.car.position), 12.0f);
     }},
    {"PlaceAhead_N", "N: the camera a hundred metres down the road, raised, pointed at the car",
     [](Player& p) { p.FreeCamera(); }, Key("N", 1), false,
     [](Player& p, const Seen& before, const Seen& after) {
         const sim::RoadPoint ahead = p.run.Road().At(before.car.distance + kPlaceAheadMetres);
         const Vec3 expected = ahead.position + Vec3{0.0f, 0.0f, sim::kCarCentreHeight + kPlaceAheadLift};
         EXPECT_LT(Distance(after.camera.position, expected), 1.5f);
         EXPECT_LT(AimError(after.camera, after.car.position), 5.0f);
     }},
    {"ModeAction_Ctrl2", "Ctrl+2 on the transition camera keeps its end view, and says so",
     [](Player& p) { p.ToCamera(kTransition); p.Press("M"); }, Key("Ctrl+2", 0), true,
     [](Player&, const Seen& before, const Seen& after) { ExpectNewNotification(before, after); }},
    {"ModeActionAlt_Ctrl3", "Ctrl+3 keeps its start view, and says so",
     [](Player& p) { p.ToCamera(kTransition); p.Press("N"); }, Key("Ctrl+3", 0), true,
     [](Player&, const Seen& before, const Seen& after) { ExpectNewNotification(before, after); }},
    {"ModeSecondaryAction_Shift2", "Shift+2 jumps back to the end view kept with Ctrl+2",
     [](Player& p) { TransitionWithViewsKept(p); p.Press("L"); }, Key("Shift+2"), false,
     [](Player& p, const Seen&, const Seen& after) { ExpectAtKept(0, after, p); }},
    {"ModeSecondaryActionAlt_Shift3", "Shift+3 jumps back to the start view kept with Ctrl+3",
     [](Player& p) { TransitionWithViewsKept(p); p.Press("M"); }, Key("Shift+3"), false,
     [](Player& p, const Seen&, const Seen& after) { ExpectAtKept(1, after, p); }},
    {"PadShoulderA", "right shoulder + A on the pad keeps the end view",
     [](Player& p) { p.ToCamera(kTransition); p.Press("M"); p.kept[0] = p.run.Camera().position; },
     PadButton(kPadA, kPadRb), false, [](Player& p, const Seen&, const Seen&) { ExpectRecalled(p, 0); }},
    {"PadShoulderB", "right shoulder + B keeps the start view",
     [](Player& p) { p.ToCamera(kTransition); p.Press("N"); p.kept[1] = p.run.Camera().position; },
     PadButton(kPadB, kPadRb), false, [](Player& p, const Seen&, const Seen&) { ExpectRecalled(p, 1); }},
    {"PadShoulderX", "right shoulder + X jumps back to the end view",
     [](Player& p) { TransitionWithViewsKept(p); p.Press("L"); }, PadButton(kPadX, kPadRb), false,
     [](Player& p, const Seen&, const Seen& after) { ExpectAtKept(0, after, p); }},
    {"PadShoulderY", "right shoulder + Y jumps back to the start view",
     [](Player& p) { TransitionWithViewsKept(p); p.Press("M"); }, PadButton(kPadY, kPadRb), false,
     [](Player& p, const Seen&, const Seen& after) { ExpectAtKept(1, after, p); }},
    {"HelpPages_F1", "F1 shows the camera's help page; F1 again puts it away", [](Player& p) { p.FreeCamera(); },
     Key("F1", 0), false,
     [](Player& p, const Seen&, const Seen&) { ExpectShownThenHidden(p, "F1", kPageText, "the help page"); }},
    {"HelpTable_F2", "F2 on a help page shows the key table instead; F2 again puts it away",
     [](Player& p) { p.FreeCamera(); p.Press("F1"); }, Key("F2", 0), true,
     [](Player& p, const Seen& before, const Seen& after) {
         EXPECT_GT(after.picture.ChangedPixels(before.picture, kPageText), 2000) << "another page";
         ExpectShownThenHidden(p, "F2", kPageText, "the key table");
     }},
    {"OverlayMenus_H", "H opens the camera's menu; H again closes it", [](Player& p) { p.FreeCamera(); }, Key("H", 0),
     false,
     [](Player& p, const Seen&, const Seen&) { ExpectShownThenHidden(p, "H", box::kMenuRows, "the menu"); }},
    {"OverlayMenus_PadBack", "Back on the pad does the same", [](Player& p) { p.FreeCamera(); }, PadButton(kPadBack),
     false,
     [](Player& p, const Seen&, const Seen&) {
         EXPECT_GT(p.run.Look().Covered(box::kMenuRows), 0.9f) << "the menu";
         p.run.PadPress(kPadBack);
         EXPECT_LT(p.run.Look().Covered(box::kMenuRows), 0.01f) << "closed again";
     }},
    {"MenuNavigation_PadDpadAB", "the pad's d-pad and A open a sub-menu of the camera's menu; B goes back",
     [](Player& p) { p.FreeCamera(); p.OpenMenus(); }, Nothing, true,
     [](Player& p, const Seen& before, const Seen&) {
         for (int i = 0; i < 4; ++i) p.run.PadPress(kPadDown);
         p.run.PadPress(kPadA);
         const Picture sub = p.run.Look();
         EXPECT_GT(sub.ChangedPixels(before.picture, box::kMenuTitle), 200) << "another menu's title";
         p.run.PadPress(kPadB);
         p.run.PadPress(kPadUp);
         const Picture back = p.run.Look();
         EXPECT_LT(back.ChangedPixels(before.picture, box::kMenuTitle), 20) << "the camera's menu again";
         p.Press("H");
     }},
    {"SecondMenus_CtrlH", "Ctrl+H shows the live values; again puts them away", [](Player& p) { p.FreeCamera(); },
     Key("Ctrl+H", 0), false,
     [](Player& p, const Seen&, const Seen&) {
         const Picture on = p.run.Look();
         ExpectShownThenHidden(p, "Ctrl+H", box::LiveData(on), "the live values");
     }},
    {"CarCompass_F3", "F3 shows the car compass; F3 again puts it away", [](Player& p) { p.FreeCamera(); }, Key("F3", 0),
     false,
     [](Player& p, const Seen&, const Seen&) {
         EXPECT_GT(p.run.Look().DrawnPixels(kCompass), 2000) << "the compass";
         p.Press("F3");
         EXPECT_LT(p.run.Look().DrawnPixels(kCompass), 10) << "put away";
     }},
    {"OverlayElement_F4", "F4 shows the thirds lines; F4 again puts them away", [](Player& p) { p.FreeCamera(); },
     Key("F4", 0), false,
     [](Player& p, const Seen&, const Seen&) {
         EXPECT_GT(p.run.Look().DrawnPixels(kGridLine), 50) << "the lines";
         p.Press("F4");
         EXPECT_EQ(p.run.Look().DrawnPixels(kGridLine), 0) << "put away";
     }},

    // --- One edited item of each camera's menu changes that camera in the next frames ---------
    {"FreeCameraMenu_ControlScheme", "Control scheme set to the gamepad in the menu: the move stick slides the camera",
     [](Player& p) { p.FreeCamera(kEsdf); },
     [](Player& p) {
         p.Type("H Down*2 Right H");
         p.SchemeChangedTo(kXbox);
         sim::PadInput pad;
         pad.leftX = 1.0f;
         p.run.Pad(pad, HostRun::FramesOf(0.5));
     },
     false,
     [](Player& p, const Seen& before, const Seen& after) {
         EXPECT_NEAR(Moved(before.camera, after.camera).x, kStickSlide * 0.5f, 0.6f);
         p.Type("H Left H");
         p.SchemeChangedTo(kEsdf);
     }},
    {"AttachedMenu_Aim", "Aim set to the car's view: the attached camera looks where the car looks",
     [](Player& p) { p.ToCamera(kAttached, true); }, [](Player& p) { p.Type("H Down Right H"); p.run.Frames(3); }, false,
     [](Player& p, const Seen&, const Seen& after) {
         for (int r = 0; r < 3; ++r)
             EXPECT_LT(Distance(after.camera.rotation.rows[r], after.car.rotation.rows[r]), 0.02f) << "row " << r;
         p.Type("H Left H");
     }},
    {"TracksideMenu_StandsOnTheRoad", "stands placed again with no distance beside the road: the camera stands on it",
     [](Player& p) { p.ToCamera(kTrackside); p.run.Frames(5); },
     [](Player& p) { p.Type("H Down*3 Left*7 Down*2 Enter H"); p.run.Frames(5); }, false,
     [](Player& p, const Seen& before, const Seen& after) {
         EXPECT_GT(OffTheRoad(p, before), 2.0f) << "beside the road before";
         EXPECT_LT(OffTheRoad(p, after), 1.5f) << "on the road's line";
         p.Type("H Up*2 Right*7 H");
     }},
    {"OrbitMenu_Radius_PadDpad", "the orbit's radius widened by two metres with the pad's d-pad: it circles further out",
     [](Player& p) { p.ToCamera(kOrbit, true); p.run.Frames(10); },
     [](Player& p) {
         p.Type("H");
         p.run.PadPress(kPadDown);
         for (int i = 0; i < 4; ++i) p.run.PadPress(kPadRight);
         p.Type("H");
     },
     false,
     [](Player& p, const Seen& before, const Seen& after) {
         EXPECT_NEAR(PlanarDistance(after.camera.position, after.car.position) -
                         PlanarDistance(before.camera.position, before.car.position),
                     4 * kOrbitRadiusStep, 0.4f);
         p.Type("H Left*4 H");
     }},
    {"ChaseMenu_FollowFromAhead", "Follow from set to ahead: the chase camera goes in front of the car",
     [](Player& p) { p.ToCamera(kChase); p.run.Frames(30); },
     [](Player& p) { p.Type("H Down Right H"); p.run.Frames(HostRun::FramesOf(3.0)); }, false,
     [](Player& p, const Seen& before, const Seen& after) {
         EXPECT_LT(CameraFromCar(before.camera, before.car).y, -2.0f) << "behind the car before";
         EXPECT_GT(CameraFromCar(after.camera, after.car).y, 2.0f) << "ahead of it after";
         p.Type("H Left H");
     }},
    {"CarRelativeMenu_PinView", "the view by the car pinned to it: the camera rides along where it was put",
     [](Player& p) {
         p.ToCamera(kCarRelative);
         p.Press("M");
         p.kept[0] = CameraFromCar(p.run.Camera(), p.run.Car());
     },
     [](Player& p) { p.Type("H Down Enter H Space"); p.run.Frames(30); }, false,
     [](Player& p, const Seen& before, const Seen& after) {
         EXPECT_GT(Distance(after.car.position, before.car.position), 5.0f) << "the car drove on";
         EXPECT_LT(Distance(CameraFromCar(after.camera, after.car), p.kept[0]), 0.1f) << "where it was put";
     }},
    {"LookAheadMenu_OffsetUp", "the offset up raised by a metre: the look-ahead camera rides a metre higher",
     [](Player& p) { p.ToCamera(kLookAhead); p.run.Frames(10); },
     [](Player& p) { p.Type("H Down*4 Enter Down*5 Right*10 Backspace H"); p.run.Frames(3); }, false,
     [](Player& p, const Seen& before, const Seen& after) {
         EXPECT_NEAR(CameraFromCar(after.camera, after.car).z - CameraFromCar(before.camera, before.car).z, 1.0f, 0.15f);
         // Back from a sub-menu lands on its entry.
         p.Type("H Enter Down*5 Left*10 Backspace H");
     }},
    {"TransitionMenu_Duration", "the transition shortened to a second: after it the camera is at the end view",
     [](Player& p) { TransitionWithViewsKept(p); },
     [](Player& p) { p.Type("H Down Left*14 H Space"); p.run.Frames(HostRun::FramesOf(1.3)); }, false,
     [](Player& p, const Seen&, const Seen& after) {
         ExpectAtKept(0, after, p);
         p.Type("H Right*14 H");
     }},
    {"PathMenu_RecordAndPlayBack", "a take recorded from the menu plays back when the replay goes over it again",
     [](Player& p) {
         p.FreeCamera(kXbox);
         p.ToCameraFromFree(kPath);
     },
     [](Player& p) {
         p.Type("H Down Enter H");
         const double start = p.run.StageTime();
         p.kept[0] = p.run.Camera().position;
         p.run.Frames(6);
         sim::PadInput slide;
         slide.leftX = 1.0f;
         p.run.Pad(slide, HostRun::FramesOf(1.0));
         p.run.Frames(6);
         p.kept[1] = p.run.Camera().position;
         const double end = p.run.StageTime();
         // The menus open on the same line, which now finishes the take; then it plays.
         p.Type("H Enter H Space");
         p.run.JumpTo(start - 1.0);
         p.run.Frames(3);
         EXPECT_LT(Distance(p.run.Camera().position, p.kept[0]), 0.3f) << "where the take began";
         p.run.JumpTo(end + 0.5);
         p.run.Frames(3);
     },
     false,
     [](Player& p, const Seen&, const Seen& after) {
         EXPECT_GT(Distance(p.kept[1], p.kept[0]), 4.0f) << "the take flew somewhere";
         EXPECT_LT(Distance(after.camera.position, p.kept[1]), 0.3f) << "where the take ended";
     }},
    {"PluginSettingsMenu_SaveSettings", "Save settings in the Orvo settings menu writes the settings file, and says so",
     [](Player& p) {
         p.FreeCamera();
         std::remove(SettingsFile().c_str());
     },
     [](Player& p) { p.Type("H Down*6 Enter Enter", 0); }, true,
     [](Player& p, const Seen& before, const Seen& after) {
         const std::string text = test::ReadText(SettingsFile());
         EXPECT_NE(text.find("settingsVersion = 1.0.4"), std::string::npos) << text;
         EXPECT_NE(text.find("freeCamMode = " + std::to_string(p.SchemeInUse())), std::string::npos) << "the scheme in use";
         ExpectNewNotification(before, after);
         p.Type("Backspace H");
     }},
    {"PluginSettingsMenu_FieldOfView", "the field of view of the Orvo settings menu is the lens the free camera starts with",
     [](Player& p) { p.FreeCamera(); },
     [](Player& p) {
         p.Type("H Down*6 Enter Down*2 Right*10 Backspace H");
         p.Press("F9");
         p.Press("F9");
     },
     false,
     [](Player& p, const Seen&, const Seen& after) {
         EXPECT_NEAR(after.camera.fieldOfView, kFreeCameraLens + 10 * kLensStep, 1e-3f);
         p.Type("H Down*6 Enter Down*2 Left*10 Backspace H");
     }},
    {"PlacementMenu_SaveAndGoToView", "a view saved in a preset slot, and gone back to from anywhere",
     [](Player& p) {
         p.FreeCamera();
         p.Press("M");
         std::remove(PresetFile().c_str());
     },
     [](Player& p) {
         p.kept[0] = p.run.Camera().position;
         p.Type("H Down*4 Enter Down Enter Down Enter H");
         p.Press("N");
         // The menus open where they were closed: on the saved slot's line.
         p.Type("H Down Enter H");
     },
     false,
     [](Player& p, const Seen&, const Seen& after) {
         EXPECT_FALSE(test::ReadText(PresetFile()).empty()) << "the camera data file";
         ExpectAtKept(0, after, p);
         EXPECT_TRUE(test::LogContains("View saved in slot 1")) << "the log a player sends names the slot";
         EXPECT_TRUE(test::LogContains("View from slot 1 applied"));
     }},

    // --- The tour, started again from the Orvo settings menu -------------------------------
    {"OrvoSettingsMenu_StartTheTourAgain", "Start the tour again: its first page, the menus put away, the game's camera back",
     [](Player& p) { p.FreeCamera(); }, [](Player& p) { p.Type("H Down*6 Enter Down*4 Enter"); p.tourStep = 0; }, true,
     [](Player&, const Seen&, const Seen& after) {
         EXPECT_GT(after.picture.Covered(kPageText), 0.9f) << "a tour page";
         EXPECT_LT(after.picture.Covered(box::kMenuRows), 0.01f) << "the menus put away";
         EXPECT_EQ(after.camera.id, kGameCamera);
     }},
    {"Tour_Space_NextPage", "Space in the tour turns to its next page", [](Player& p) { p.InTour(0); },
     Key("Space"), true,
     [](Player& p, const Seen& before, const Seen& after) {
         p.tourStep += 1;
         EXPECT_GT(after.picture.ChangedPixels(before.picture, kPageText), 2000) << "another page";
         EXPECT_EQ(after.camera.id, kGameCamera) << "and nothing else";
     }},
    {"Tour_PracticeMenu", "the tour's practice menu answers the arrows and Enter: its last line shows a message",
     [](Player& p) { p.InTour(kPracticeStep); }, [](Player& p) { p.Type("Down*3 Enter"); }, true,
     [](Player&, const Seen& before, const Seen& after) {
         EXPECT_GT(after.picture.ChangedPixels(before.picture, kPracticeMessage), 100) << "the message";
     }},
    {"Tour_Space_LastPageEndsIt", "Space on the tour's last page ends it: the cameras on, the menus open",
     [](Player& p) { p.InTour(kLastTourStep); }, Key("Space", 5), true,
     [](Player& p, const Seen&, const Seen& after) {
         p.tourStep = -1;
         EXPECT_EQ(after.camera.id, kDrivenCamera);
         EXPECT_GT(after.picture.Covered(box::kMenuRows), 0.9f) << "the menus open";
         p.Press("H");
     }},

    // --- The plug-in's page in the game's menu (last: a demonstration that never stops would
    // leave the camera keys dead) ---------------------------------------------------------------
    {"PageDemonstration_F9_ShowsSceneZero", "F9 on the page hides the rows and shows scene 0 in the host camera",
     [](Player& p) { p.OnPage(); }, Key("F9"), false,
     [](Player& p, const Seen& before, const Seen& after) {
         p.demonstration = true;
         EXPECT_TRUE(before.pageRows);
         EXPECT_FALSE(after.pageRows) << "the rows make way for the scenes";
         EXPECT_EQ(after.camera.id, kDrivenCamera);
         EXPECT_EQ(after.selectCalls, before.selectCalls + 1);
         const Scene& s = kScenes[0];
         EXPECT_LT(Distance(after.camera.position, s.position), 1e-3f);
         for (int r = 0; r < 3; ++r) EXPECT_LT(Distance(after.camera.rotation.rows[r], s.rotation.rows[r]), 1e-3f) << r;
         EXPECT_NEAR(after.camera.fieldOfView, s.fieldOfView, 1e-3f);
     }},
    {"PageDemonstration_Tab_StepsTheScenes", "five Tabs show scenes 1, 2, 3, 4 and 0",
     [](Player& p) { p.DemonstrationRunning(); }, Nothing, false,
     [](Player& p, const Seen&, const Seen&) {
         for (int step = 1; step <= 5; ++step) {
             p.Press("Tab");
             const HostCameraPose c = p.run.Camera();
             const Scene& s = kScenes[step % 5];
             EXPECT_LT(Distance(c.position, s.position), 1e-3f) << "Tab " << step;
             EXPECT_LT(Distance(c.rotation.rows[1], s.rotation.rows[1]), 1e-3f) << "Tab " << step;
             EXPECT_NEAR(c.fieldOfView, s.fieldOfView, 1e-3f) << "Tab " << step;
         }
     }},
    {"PageDemonstration_F9_HandsBack", "F9 again shows the rows and selects host camera 7 with tag 220, once",
     [](Player& p) { p.DemonstrationRunning(); }, Key("F9", 10), false,
     [](Player& p, const Seen& before, const Seen& after) {
         p.demonstration = false;
         EXPECT_EQ(after.selectCalls, before.selectCalls + 1) << "one selection";
         EXPECT_EQ(after.selectTag, kPluginTag);
         EXPECT_EQ(after.camera.id, 7);
         EXPECT_TRUE(after.pageRows) << "the rows are back";
         p.Press("Tab");
         p.run.Frames(10);
         EXPECT_EQ(p.run.Record().selectCalls, after.selectCalls) << "and no more";
         EXPECT_TRUE(SameView(p.run.Camera(), after.camera)) << "Tab shows no scene once it stopped";
     }},
    {"PageDemonstration_LeavingThePage_HandsBack", "leaving the page while it runs hands back the same way",
     [](Player& p) { p.DemonstrationRunning(); },
     [](Player& p) {
         p.run.ShowPage(false);
         p.demonstration = false;
         p.run.Frames(10);
     },
     false,
     [](Player& p, const Seen& before, const Seen& after) {
         EXPECT_EQ(after.selectCalls, before.selectCalls + 1) << "one selection";
         EXPECT_EQ(after.selectTag, kPluginTag);
         EXPECT_EQ(after.camera.id, 7);
         p.OnPage();
         EXPECT_TRUE(p.run.PageShowsText(kSchemeRowLabel)) << "the next visit shows the rows";
     }},
    {"PageF7_DoesNothing", "F7 on the page changes nothing", [](Player& p) { p.OnPage(); }, Key("F7"), false,
     [](Player&, const Seen& before, const Seen& after) {
         EXPECT_EQ(after.selectCalls, before.selectCalls);
         EXPECT_EQ(after.camera.id, before.camera.id);
     }},
};

// The move keys of the keyboard scheme: each held half a second moves the camera along its
// own axis, the other two left alone.
struct MoveKey {
    const char* name;
    const char* key;
    Vec3 direction;  // right, forward, up
};
const MoveKey kMoveKeys[] = {
    {"MoveForward_E", "E", {0, 1, 0}}, {"MoveBackward_D", "D", {0, -1, 0}}, {"MoveLeft_S", "S", {-1, 0, 0}},
    {"MoveRight_F", "F", {1, 0, 0}},   {"MoveUp_T", "T", {0, 0, 1}},        {"MoveDown_G", "G", {0, 0, -1}},
};

// The shot camera flown with "ESDF", a key placed with K at three moments of the replay, the
// camera flown in between; kept[0] and kept[1] hold the first and last keys' places.
struct ShotKeysPlaced {
    double moments[3] = {};
    Vec3 places[3];
};

// Pixels of the box within a few steps of an 0xRRGGBB colour.
int ColourPixels(const Picture& picture, const Box& box, uint32_t rgb)
{
    int count = 0;
    for (int32_t y = picture.Px(box.top); y < std::min(picture.Px(box.bottom), picture.Height()); ++y) {
        for (int32_t x = picture.Px(box.left); x < std::min(picture.Px(box.right), picture.Width()); ++x) {
            const uint32_t c = picture.At(x, y);
            int far = 0;
            for (int shift : {0, 8, 16}) far = std::max(far, std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)));
            count += far <= 6 ? 1 : 0;
        }
    }
    return count;
}

ShotKeysPlaced PlaceThreeShotKeys(Player& p)
{
    p.FreeCamera(kEsdf);
    p.ToCameraFromFree(kShot);
    p.Press("Ctrl+Shift+K", 2);  // an empty shot whatever earlier rows left
    ShotKeysPlaced placed;
    for (int k = 0; k < 3; ++k) {
        // Forward, then to the right, so the keys do not line up along the view.
        if (k > 0) p.run.Hold(k == 1 ? "E" : "F", HostRun::FramesOf(k == 1 ? 0.5 : 1.2));
        p.run.Frames(3);
        placed.moments[k] = p.run.StageTime();
        placed.places[k] = p.run.Camera().position;
        p.Press("K");
    }
    p.kept[0] = placed.places[0];
    p.kept[1] = placed.places[2];
    std::copy(std::begin(placed.moments), std::end(placed.moments), p.shotMoments);
    return placed;
}

// The camera's place a frame after the replay jumped to that stage time.
Vec3 PlaceAtMoment(Player& p, double moment)
{
    p.run.JumpTo(moment);
    p.run.Frames(1);
    return p.run.Camera().position;
}

void AddShotRows(std::vector<Row>& rows)
{
    rows.push_back({"ShotAddKey_K_ShotPlay_P", "three keys placed with K while flying; P flies them in step with the replay, rewound too",
                    [](Player&) {}, Nothing, false, [](Player& p, const Seen&, const Seen&) {
                        const auto fileSize = [] {
                            std::ifstream file(PresetFile(), std::ios::binary | std::ios::ate);
                            return file ? static_cast<long long>(file.tellg()) : 0LL;
                        };
                        const long long before = fileSize();
                        const ShotKeysPlaced placed = PlaceThreeShotKeys(p);
                        ASSERT_GT(Distance(placed.places[2], placed.places[0]), 4.0f) << "the camera flew between keys";
                        p.Press("P");
                        for (int k : {2, 0, 1}) {
                            // A frame of the replay lands a little after the moment it jumped to.
                            EXPECT_LT(Distance(PlaceAtMoment(p, placed.moments[k] - 1.0 / 60), placed.places[k]), 0.4f)
                                << "key " << k + 1;
                        }
                        const Vec3 between = PlaceAtMoment(p, 0.5 * (placed.moments[0] + placed.moments[1]));
                        EXPECT_GT(Distance(between, placed.places[0]), 0.5f);
                        EXPECT_GT(Distance(between, placed.places[1]), 0.5f);
                        EXPECT_LT(Distance(PlaceAtMoment(p, placed.moments[0] - 5.0), placed.places[0]), 0.05f)
                            << "before the first key it holds the first";
                        EXPECT_GT(fileSize(), before + 3 * 40) << "the keys went into the camera data file";
                        p.Press("Space");  // the camera back to the player
                    }});
    rows.push_back({"ShotPreviousKey_U_ShotDeleteKey_CtrlK_ShotClear_CtrlShiftK",
                    "U flies back to the key before; Ctrl+K deletes it; Ctrl+Shift+K clears the shot on its second press",
                    [](Player& p) { PlaceThreeShotKeys(p); }, Key("U"), false,
                    [](Player& p, const Seen&, const Seen& after) {
                        EXPECT_GT(Distance(after.camera.position, p.kept[1]), 1.0f) << "left the last key";
                        p.Press("U");
                        EXPECT_LT(Distance(p.run.Camera().position, p.kept[0]), 0.05f) << "at the first key";
                        p.Press("Ctrl+K");
                        p.Press("U");
                        EXPECT_GT(Distance(p.run.Camera().position, p.kept[0]), 1.0f) << "the first key is gone";
                        p.Press("Ctrl+Shift+K");
                        p.Press("I");
                        EXPECT_LT(Distance(p.run.Camera().position, p.kept[1]), 0.05f) << "one press only asks";
                        p.Press("Ctrl+Shift+K", 2);
                        p.Press("U");
                        EXPECT_LT(Distance(p.run.Camera().position, p.kept[1]), 0.05f) << "no key left to go to";
                        p.Press("P");
                        p.run.Hold("E", HostRun::FramesOf(0.3));
                        EXPECT_GT(Distance(p.run.Camera().position, p.kept[1]), 1.0f) << "nothing plays: the player still flies";
                    }});
    rows.push_back({"ShotReplaceKey_ShiftK_ShotKeyLater_ShiftI_ShotNext_O_ShotPrevious_ShiftO",
                    "Shift+K puts the present view into the current key; Shift+I moves it half a second later; "
                    "O opens a new empty shot and Shift+O goes back to the first",
                    [](Player& p) { PlaceThreeShotKeys(p); }, Key("U"), false,
                    [](Player& p, const Seen&, const Seen&) {
                        p.run.Hold("T", HostRun::FramesOf(0.4));
                        const Vec3 replaced = p.run.Camera().position;
                        p.Press("Shift+K");
                        p.Press("Shift+I");
                        // Played back: the second key holds the new view, half a second later
                        // than it was placed.
                        p.Press("P");
                        const double second = p.shotMoments[1];
                        EXPECT_LT(Distance(PlaceAtMoment(p, second + 0.5 - 1.0 / 60), replaced), 0.4f) << "moved and replaced";
                        EXPECT_GT(Distance(PlaceAtMoment(p, second - 1.0 / 60), replaced), 0.3f) << "no longer at its old moment";
                        p.Press("Space");
                        p.Press("O");
                        p.Press("P");
                        const Vec3 still = p.run.Camera().position;
                        p.run.Hold("E", HostRun::FramesOf(0.3));
                        EXPECT_GT(Distance(p.run.Camera().position, still), 1.0f) << "a new shot has nothing to play";
                        p.Press("Shift+O");
                        p.Press("P");
                        EXPECT_LT(Distance(PlaceAtMoment(p, p.shotMoments[0] - 1.0 / 60), p.kept[0]), 0.4f)
                            << "the first shot plays again";
                        p.Press("Space");
                    }});
    rows.push_back({"ShotMenu_H_DrawsThePath", "flown back from the keys, the shot's menu draws the path and its keys over the picture",
                    [](Player& p) {
                        PlaceThreeShotKeys(p);
                        p.run.Hold("D", HostRun::FramesOf(1.2));
                    },
                    [](Player& p) { p.Type("H"); }, true,
                    [](Player& p, const Seen& before, const Seen& after) {
                        // Right of the menus, where the keys ahead of the camera land.
                        const Box ahead{60.0f, 5.0f, 170.0f, 95.0f};
                        EXPECT_EQ(ColourPixels(before.picture, ahead, 0xD6D0FF), 0) << "no path with the menus closed";
                        EXPECT_GT(ColourPixels(after.picture, ahead, 0xD6D0FF), 60) << "the path's line";
                        EXPECT_GT(ColourPixels(after.picture, ahead, 0xB22A2B), 20) << "the current key";
                        p.Type("H");
                    }});
    rows.push_back({"ShotPreview_ShiftP", "Shift+P flies the shot from its first key whatever the replay's moment",
                    [](Player& p) { PlaceThreeShotKeys(p); }, Key("Shift+P", 1), false,
                    [](Player& p, const Seen&, const Seen& after) {
                        EXPECT_LT(Distance(after.camera.position, p.kept[0]), 0.6f) << "at the first key";
                        p.run.Frames(HostRun::FramesOf(2.0));
                        p.Press("Space");
                    }});
    // Last of the shot rows: the shot camera's menus keep the choice and the line they were left on.
    rows.push_back({"ShotOptionsMenu_RideWithTheCar", "\"Ride with the car\" in the shot's options: the played shot keeps its place beside the moving car",
                    [](Player& p) { PlaceThreeShotKeys(p); },
                    [](Player& p) { p.Type("H Down*6 Enter Down*7 Enter Backspace H P"); }, false,
                    [](Player& p, const Seen&, const Seen&) {
                        // Past the last key the camera holds it: in the car's frame, wherever the car is.
                        PlaceAtMoment(p, p.shotMoments[2] + 2.0);
                        const sim::CarPose carThen = p.run.Car();
                        const Vec3 then = CameraFromCar(p.run.Camera(), carThen);
                        PlaceAtMoment(p, p.shotMoments[2] + 5.0);
                        ASSERT_GT(Distance(p.run.Car().position, carThen.position), 5.0f) << "the car drove on";
                        EXPECT_LT(Distance(CameraFromCar(p.run.Camera(), p.run.Car()), then), 0.3f) << "and the camera with it";
                        p.Press("Space");
                    }});
}

std::vector<Row> AllRows()
{
    std::vector<Row> rows = kRows;
    AddShotRows(rows);
    for (const MoveKey& m : kMoveKeys) {
        const Vec3 direction = m.direction;
        const std::string key = m.key;
        rows.push_back({m.name, "held half a second with \"ESDF\", it moves the camera along its axis",
                        [](Player& p) { p.FreeCamera(kEsdf); },
                        [key](Player& p) { p.run.Hold(key, HostRun::FramesOf(0.5)); }, false,
                        [direction](Player&, const Seen& before, const Seen& after) {
                            const Vec3 moved = Moved(before.camera, after.camera);
                            EXPECT_GT(Dot(moved, direction), 0.3f) << "along the axis";
                            EXPECT_LT(Length(moved - direction * Dot(moved, direction)), 0.05f) << "and only along it";
                        }});
    }
    rows.push_back({"RollModifier_R", "R held, two wheel notches roll the camera about its view",
                    [](Player& p) { p.FreeCamera(kEsdf); },
                    [](Player& p) {
                        p.run.KeysDown("R");
                        p.run.Frames(1);
                        p.run.Wheel(1);
                        p.run.Wheel(1);
                        p.run.KeysUp("R");
                        p.run.Frames(1);
                    },
                    false,
                    [](Player&, const Seen& before, const Seen& after) {
                        EXPECT_NEAR(Degrees(before.camera.rotation.rows[0], after.camera.rotation.rows[0]),
                                    2 * kRollPerNotch * kDegrees, 0.3f);
                        EXPECT_LT(Degrees(before.camera.rotation.rows[1], after.camera.rotation.rows[1]), 0.1f);
                        EXPECT_LT(Distance(before.camera.position, after.camera.position), 1e-3f);
                    }});
    return rows;
}

class CommandsInHost : public testing::TestWithParam<Row> {
protected:
    static Player& ThePlayer()
    {
        static Player* player = [] {
            // A player who has seen the tour, with the keys the plug-in starts with; the plug-in logs
            // every hotkey it fires, which a failing row prints.
            const std::string folder = PluginFolder();
            std::remove((folder + "hotkeys.toml").c_str());
            std::remove((folder + "camera_presets.dat").c_str());
            test::WriteText(folder + "settings.ini",
                            "settingsVersion = 1.0.4\n[General]\ntutorialDone = 1\nlogHotkeys = 1\n[FreeCameraMouse]\nfreeCamMode = 1\n");
            auto* p = new Player;
            if (p->run.Problem().empty()) {
                p->OnPage();
                p->StartRun();
            }
            return p;
        }();
        return *player;
    }

    static void TearDownTestSuite()
    {
        // Later processes start from a fresh installation.
        const std::string folder = PluginFolder();
        for (const char* file : {"settings.ini", "hotkeys.toml", "camera_presets.dat"}) std::remove((folder + file).c_str());
    }
};

TEST_P(CommandsInHost, DoesWhatThePlayerSees)
{
    const Row& row = GetParam();
    Player& p = ThePlayer();
    ASSERT_EQ(p.run.Problem(), "");
    SCOPED_TRACE(row.what);
    const size_t logStart = test::LogLines().size();
    row.from(p);
    const Seen before = p.Observe(row.look);
    row.input(p);
    const Seen after = p.Observe(row.look);
    row.expect(p, before, after);
    if (!HasFailure()) return;
    // What the plug-in wrote meanwhile (every hotkey it fired among it), and the last picture.
    const std::vector<std::string> log = test::LogLines();
    for (size_t i = logStart; i < log.size(); ++i) std::printf("  log: %s\n", log[i].c_str());
    p.run.SavePicture(std::string("commands_") + row.name);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandsInHost, testing::ValuesIn(AllRows()),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvo
