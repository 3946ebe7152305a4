// The demo run: the replacement host loads the real plug-in and plays a scripted session at a
// fixed simulated frame rate, drawing the stage through the camera the plug-in writes and
// saving the pictures the script asks for.
//
// Arguments: <output folder> <run script>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "d3d_window.h"
#include "host_code.h"
#include "page_painter.h"
#include "player_input.h"
#include "plugin_loader.h"
#include "run_script.h"
#include "run_statistics.h"
#include "scene_renderer.h"
#include "sim_host.h"
#include "stage_model.h"

namespace orvo::sim {
namespace {

// Frame counts turn into script seconds through the frame rate: frame 45 is 1.5 s.
constexpr int32_t kWidth = 1280, kHeight = 720;
constexpr double kFrameRate = 30.0;
// Game-mode numbers as stored for the plug-in. The page is drawn only in the front-end mode, and
// the stage clock advances only in the two driving modes.
constexpr int32_t kModeFrontEnd = 3;
constexpr int32_t kModeDriving = 1;
constexpr int32_t kModeDrivingStage = 8;
// Also sizes the road, which is built 400 beyond the distance the speed profile covers in this
// time.
constexpr double kLongestRun = 240.0;  // seconds of stage time the replay track covers

// Splits on spaces, tabs and line breaks. A word that starts with a double quote keeps its spaces
// and loses its quotes, and an unclosed quote runs to the end of the text. For example, out "my
// run.txt" gives two words, out and my run.txt. Empty quotes give an empty word, and a null
// pointer gives no words.
std::vector<std::string> SplitArguments(const char* arguments)
{
    std::vector<std::string> out;
    const std::string text = arguments ? arguments : "";
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
        if (i >= text.size()) break;
        std::string word;
        if (text[i] == '"') {
            const size_t end = text.find('"', i + 1);
            word = text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? text.size() : end + 1;
        } else {
            const size_t end = text.find_first_of(" \t\r\n", i);
            word = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? text.size() : end;
        }
        out.push_back(word);
    }
    return out;
}

// Things that end some time after a step started them.
struct Timed {
    double until = 0.0;
    bool active = false;
};

// Only host_ and stage_ are built in the constructor; Run builds the rest. window_ must come
// before scene_ and painter_, because both draw with its device.
class DemoRun {
public:
    // stage_ is given host_, which is declared before it and so is constructed first.
    DemoRun(std::string outFolder, RunScript script)
        : out_(std::move(outFolder)), script_(std::move(script)), stage_(host_)
    {
    }

    int Run();

private:
    void ApplyStep(const RunStep& step);
    void EndTimedInput();
    void Frame();
    void Save(const std::string& file);
    // Only in these modes does the stage clock advance and do statistics gather.
    [[nodiscard]] bool Driving() const { return gameMode_ == kModeDriving || gameMode_ == kModeDrivingStage; }
    [[nodiscard]] HostCamera CameraInHost() const;

    std::string out_;
    RunScript script_;
    SimHost host_;
    StageModel stage_;
    std::unique_ptr<D3DWindow> window_;
    std::unique_ptr<HostCode> code_;
    std::unique_ptr<PagePainter> painter_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<PlayerInput> input_;
    HostPluginInterface* plugin_ = nullptr;
    RunStatistics statistics_;

    int32_t gameMode_ = 0;
    int64_t frame_ = 0;
    // Stage clock in seconds. It advances one frame's time per driving frame, restarts on a Mode
    // step numbered 13 and jumps on Seek.
    double stageTime_ = 0.0;
    double drawnStageTime_ = 0.0;  // the car time the camera in host memory was made for
    // Set by Page show and hide; the page is drawn only while this holds in the front-end mode.
    bool pageShown_ = false;

    // Input held across frames.
    struct HeldKey {
        KeyChord keys;
        // The script time at which the chord is released.
        double until;
    };
    std::vector<HeldKey> heldKeys_;
    // The Mouse step in force. Its deltas are sent each frame; its button is pressed on the first
    // frame and released on the last.
    RunStep mouse_;
    Timed mouseTimer_;
    // False until the drag's first frame has sent its button press.
    bool mouseButtonPressed_ = false;
    Timed padTimer_;
    // Pictures.
    std::vector<std::string> shotsDue_;
    std::string filmName_;
    Timed filmTimer_;
    // Must be at least 1, because Frame takes the film's frame count modulo this value.
    int32_t filmEvery_ = 1;
    // Counts every frame since the film started, saved or not; filmIndex_ numbers only the saved
    // ones.
    int32_t filmFrame_ = 0;
    int32_t filmIndex_ = 0;
    // shots.txt holds one line per Shot step: the file name, a tab, then the caption.
    std::ofstream captions_;
};

// Reads the stage's current camera; Frame draws the stage through it.
HostCamera DemoRun::CameraInHost() const
{
    HostCamera c;
    c.position = stage_.CameraPosition();
    c.rotation = stage_.CameraRotation();
    c.fieldOfView = stage_.CameraFieldOfView();
    return c;
}

// Runs one script step at once. A step with a duration records its end time, and EndTimedInput
// undoes it on the first frame at or after that time.
void DemoRun::ApplyStep(const RunStep& step)
{
    switch (step.verb) {
    case StepVerb::Mode:
        // A new run starts its stage clock again.
        if (step.number == 13) stageTime_ = drawnStageTime_ = 0.0;
        gameMode_ = step.number;
        // The stage frame is written here, before the mode is stored, because Frame writes it only
        // in the driving modes.
        stage_.WriteFrame(stageTime_);
        code_->StoreGameMode(step.number);
        std::printf("demo: %6.2f s  game mode %d\n", step.time, step.number);
        break;
    case StepVerb::Press:
        // Down and up in the same step make one keystroke with no frame in between.
        input_->ChordDown(step.keys);
        input_->ChordUp(step.keys);
        break;
    case StepVerb::Hold:
        input_->ChordDown(step.keys);
        // Released once frame time reaches the step's time plus seconds. For example, a hold at
        // 2.0 s for 0.5 s is released on frame 75.
        heldKeys_.push_back({step.keys, step.time + step.seconds});
        break;
    case StepVerb::Mouse:
        mouse_ = step;
        // Replaces any drag in progress. The button state starts over, so the next frame presses
        // this step's button.
        mouseTimer_ = {step.time + step.seconds, true};
        mouseButtonPressed_ = false;
        break;
    case StepVerb::Wheel:
        input_->MouseWheel(step.number);
        break;
    case StepVerb::Pad:
        if (!input_->PadAvailable()) {
            std::printf("demo: line %d: no scripted gamepad (the host folder's XInput stand-in is not loaded)\n",
                        step.line);
            break;
        }
        input_->SetPad(step.pad);
        // The pad state stays until this time, then EndTimedInput sets the pad back to neutral.
        padTimer_ = {step.time + step.seconds, true};
        break;
    case StepVerb::Shot:
        // Saved after the next frame is drawn, so several Shot steps at the same time all save the
        // same picture.
        shotsDue_.push_back(step.name);
        // Each caption line is flushed as it is written.
        if (captions_) captions_ << step.name << ".png\t" << step.caption << std::endl;
        break;
    case StepVerb::Film:
        filmName_ = step.name;
        filmTimer_ = {step.time + step.seconds, true};
        filmEvery_ = step.every;
        // Counting restarts with each Film step, so a new film numbers its files from _000 again.
        filmFrame_ = 0;
        filmIndex_ = 0;
        break;
    case StepVerb::Section:
        statistics_.Begin(step.name);
        break;
    case StepVerb::Page:
        // Any other name is sent to the page as a front-end key: up, down, left, right and enter
        // set their matching flag, and an unknown name calls the page with every flag false.
        if (step.name == "show") pageShown_ = true;
        else if (step.name == "hide") pageShown_ = false;
        else if (step.name == "f9" || step.name == "tab") {
            // The page's own keys reach the plug-in through the window, as in play.
            const KeyChord key{step.name == "f9" ? static_cast<uint32_t>(VK_F9) : static_cast<uint32_t>(VK_TAB)};
            input_->ChordDown(key);
            input_->ChordUp(key);
        } else
            plugin_->slots->handleFrontEndInput(plugin_, 0, step.name == "up", step.name == "down",
                                                step.name == "left", step.name == "right", step.name == "enter");
        break;
    case StepVerb::Seek:
        // Only the clock jumps; drawnStageTime_ keeps the old time until the next frame is drawn.
        stageTime_ = step.seconds;
        std::printf("demo: %6.2f s  the replay jumps to %.1f s\n", step.time, step.seconds);
        break;
    case StepVerb::End:
        break;
    }
}

// Ends holds, mouse drags and pad states whose time is up; feeds this frame's mouse packet.
void DemoRun::EndTimedInput()
{
    // Timers compare against the time of the frame about to be drawn. The 1e-9 slack stops a time
    // that lands exactly on a frame from missing it through rounding.
    const double now = frame_ / kFrameRate;
    for (auto it = heldKeys_.begin(); it != heldKeys_.end();) {
        if (now + 1e-9 >= it->until) {
            input_->ChordUp(it->keys);
            it = heldKeys_.erase(it);
        } else {
            ++it;
        }
    }
    if (mouseTimer_.active) {
        const bool last = now + 1e-9 >= mouseTimer_.until;
        const MouseButton press = mouseButtonPressed_ ? MouseButton::None : mouse_.button;
        // Each drag frame moves by dx and dy, and the first also presses the button; the last
        // frame sends no motion, only the release. A Mouse step applies after this call, so motion
        // starts on the next frame. A drag of 0 seconds sends its press and release together in
        // one packet on that frame.
        input_->MouseMove(last ? 0 : mouse_.dx, last ? 0 : mouse_.dy, press, last ? mouse_.button : MouseButton::None);
        mouseButtonPressed_ = true;
        if (last) mouseTimer_.active = false;
    }
    if (padTimer_.active && now + 1e-9 >= padTimer_.until) {
        input_->SetPad(PadInput{});
        padTimer_.active = false;
    }
}

void DemoRun::Save(const std::string& file)
{
    // A failed save is reported, and the run goes on.
    if (!window_->SaveBackBuffer(file)) std::printf("demo: could not save %s\n", file.c_str());
}

void DemoRun::Frame()
{
    // In the driving modes, the stage frame for the current time is written before the host code
    // runs.
    if (Driving()) stage_.WriteFrame(stageTime_);
    // Film frames are counted from the Film step, so with filmEvery_ 3 the film's frames 0, 3, 6
    // and so on are saved.
    const bool filming = filmTimer_.active && filmFrame_ % filmEvery_ == 0;
    const bool picture = !shotsDue_.empty() || filming;
    // The car is posed at the previous frame's stage time, not at stageTime_, which this frame's
    // host code is about to use.
    const CarPose drawnCar = stage_.PoseAt(drawnStageTime_);
    const auto sceneDrawing = [&] {
        // The frames between pictures are not seen, so only pictures get the stage drawn.
        if (picture && scene_) scene_->Draw(CameraInHost(), drawnCar);
        // The menu frame is painted only in pictures, but drawFrontEndPage runs on every front-end
        // frame with painting off, so the page's own code keeps running between pictures.
        if (pageShown_ && gameMode_ == kModeFrontEnd && painter_) {
            painter_->SetPainting(picture);
            if (picture) painter_->DrawMenuScreen("Options  >  Plugins");
            plugin_->slots->drawFrontEndPage(plugin_);
        }
    };
    const auto hostCode = [&] {
        stage_.WriteGameCamera(stageTime_);
        code_->RunFrame();
    };
    // Only pictures are presented: under a virtual display the copy to the window is most of
    // a frame's cost, and no one watches the frames between.
    if (!window_->Frame(hostCode, sceneDrawing, picture)) hostCode();
    input_->Pump();
    // From here, drawnStageTime_ names the time this frame's camera was written for, and the next
    // frame poses the car at it.
    drawnStageTime_ = stageTime_;

    // Takes the camera and the car pose at the current stage time, before the clock advances.
    if (Driving()) statistics_.AddFrame(stage_.CameraPosition(), stage_.CameraRotation(), stage_.PoseAt(stageTime_).position);
    // Saved after the frame, so the pictures show this frame's overlay.
    for (const std::string& name : shotsDue_) Save(out_ + "/" + name + ".png");
    shotsDue_.clear();
    if (filmTimer_.active) {
        if (filming) {
            char name[64];
            std::snprintf(name, sizeof name, "_%03d.png", filmIndex_++);
            Save(out_ + "/frames/" + filmName_ + name);
        }
        ++filmFrame_;
        // The film ends on the frame whose next frame would reach its end time. For example, a
        // film started at 1.0 s for 2.0 s runs from frame 30 to frame 89, which is 60 frames.
        if ((frame_ + 1) / kFrameRate + 1e-9 >= filmTimer_.until) filmTimer_.active = false;
    }
    // The clock moves after everything that reads it, so while driving stageTime_ stays one frame
    // ahead of drawnStageTime_.
    if (Driving()) stageTime_ += 1.0 / kFrameRate;
    ++frame_;
}

int DemoRun::Run()
{
    // The frames folder must exist before Film pictures are saved; if it already exists, the
    // failed call is ignored.
    CreateDirectoryA((out_ + "/frames").c_str(), nullptr);
    captions_.open(out_ + "/shots.txt", std::ios::trunc);

    // The window comes first, because the scene renderer and the page painter draw with its
    // device.
    window_ = std::make_unique<D3DWindow>(kWidth, kHeight);
    if (!window_->Ok()) {
        std::fprintf(stderr, "demo: no Direct3D device (no display?)\n");
        return 1;
    }
    window_->PlantInto(host_);
    SetForegroundWindow(static_cast<HWND>(window_->Window()));
    stage_.Prepare(kLongestRun);
    scene_ = std::make_unique<SceneRenderer>(window_->Device(), kWidth, kHeight, stage_.Road(),
                                             stage_.Speed().DistanceAt(kLongestRun) + 400.0f);
    if (!scene_->Ok()) std::printf("demo: the stage could not be set up on the device; pictures show the overlay only\n");
    painter_ = std::make_unique<PagePainter>(window_->Device(), kWidth, kHeight);

    const LoadedPlugin library = LoadPluginLibrary();
    if (!library.create) {
        std::fprintf(stderr, "demo: Plugins\\Orvo.dll could not be loaded\n");
        return 1;
    }
    code_ = std::make_unique<HostCode>(host_);
    // The painter is handed over as the plug-in's game object, so the plug-in's drawing calls land
    // in PagePainter's slot table.
    plugin_ = library.create(painter_.get());
    std::printf("demo: the plug-in calls itself \"%s\"\n", plugin_->slots->getName(plugin_));
    input_ = std::make_unique<PlayerInput>(window_->Window());
    std::printf("demo: scripted gamepad %s\n", input_->PadAvailable() ? "connected" : "not available");

    size_t next = 0;
    // The run lasts until the last step's time, or until an End step cuts it short. With no steps,
    // the loop draws a single frame at time 0.
    double end = script_.steps.empty() ? 0.0 : script_.steps.back().time;
    // The plug-in times its notices and key repeats by the system clock, as in the game: a run
    // faster than real time would leave a notice on the screen for several pictures.
    const auto started = std::chrono::steady_clock::now();
    while (frame_ / kFrameRate <= end + 1e-9) {
        const double now = frame_ / kFrameRate;
        // A positive value means simulated time is ahead of the wall clock, so the loop sleeps
        // until real time catches up. A run that has fallen behind real time never waits.
        const double ahead = now - std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (ahead > 0.001) Sleep(static_cast<DWORD>(ahead * 1000.0));
        EndTimedInput();
        // Timers are ended before the steps due now are applied in script order. So when a hold
        // ends at the same time a new step presses a key, the release comes first.
        while (next < script_.steps.size() && script_.steps[next].time <= now + 1e-9) {
            const RunStep& step = script_.steps[next++];
            // The End step's frame is still drawn; the loop condition fails on the next pass.
            if (step.verb == StepVerb::End) end = now;
            ApplyStep(step);
        }
        Frame();
    }
    std::printf("demo: %lld frames at %.0f frames a second\n", static_cast<long long>(frame_), kFrameRate);

    plugin_->slots->destroy(plugin_, 1);
    const std::string table = statistics_.Table();
    std::printf("\n%s", table.c_str());
    std::ofstream(out_ + "/table.txt", std::ios::trunc) << table;

    // The plug-in's log under the host folder is copied into the output folder. If there is no
    // log, the copy is an empty file.
    std::ifstream log(HostFolder() + "\\Plugins\\Orvo\\logs\\Orvo.log", std::ios::binary);
    std::ofstream copy(out_ + "/Orvo.log", std::ios::binary | std::ios::trunc);
    copy << log.rdbuf();
    return 0;
}

}  // namespace
}  // namespace orvo::sim

extern "C" __declspec(dllexport) int SimMain(const char* arguments)
{
    using namespace orvo::sim;
    // Exactly two words: the output folder and the script path. Quotes allow spaces in either.
    const std::vector<std::string> args = SplitArguments(arguments);
    if (args.size() != 2) {
        std::fprintf(stderr, "demo: arguments: <output folder> <run script>\n");
        return 2;
    }
    std::ifstream in(args[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // This catches a file that could not be opened; an empty file passes here and is left to the
    // parser.
    if (!in) {
        std::fprintf(stderr, "demo: cannot read %s\n", args[1].c_str());
        return 2;
    }
    RunScript script = ParseRunScript(text.str());
    if (!script.error.empty()) {
        std::fprintf(stderr, "demo: %s: %s\n", args[1].c_str(), script.error.c_str());
        return 2;
    }
    // Left to the process's end, as the game leaves its device.
    static DemoRun* run = new DemoRun(args[0], std::move(script));
    // Run's result becomes the process result, and stdout is flushed so every line printed is
    // written out before returning.
    const int result = run->Run();
    std::fflush(stdout);
    return result;
}
