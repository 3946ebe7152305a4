// The guided tour: what starts it, what each step brings up and puts away, how it ends, and the
// practice menu.
#include <cfloat>
#include <ostream>

#include "text_draws.h"
#include "menu_tree_fixture.h"

namespace orvo {
namespace {

using test::MenuTreeTest;

// A start case: the key to press, matched as text below, the tutorialDone value to set, and
// whether the tour should start.
struct StartCase {
    const char* key;
    uint8_t done;
    bool tour;
};

// gtest prints a parameter through this overload, so a failing case reads as "menus, tour done"
// rather than raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.key << (c.done ? ", tour done" : ", tour not done"); }

class TourStartTest : public MenuTreeTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TourStartTest, TheFirstCameraOrMenuKeyOfAStageStartsTheTourOnce)
{
    const StartCase& c = GetParam();
    LiveSettings().tutorialDone = c.done;
    // Mode 8 is the stage run; the first-key start is checked there, and the mode-1 test below
    // shows it stays off outside one.
    Store(13);
    Store(8);
    // The free camera key never starts the tour: the cameras are on for it to turn off.
    core.hotkeyActions.Run(Operation::ToggleFreeCamera);
    // The tour case expects the cameras off afterwards, so they must be on here or that check
    // would prove nothing.
    ASSERT_TRUE(core.cameraSystemOn);
    // With the menus already shown, the menus key hides them when the tour is done, which the
    // branch below checks.
    core.overlay.ShowMenus(true);
    const std::string key = c.key;
    if (key == "camera") core.hotkeyActions.Run(Operation::StepCamera, +1);
    if (key == "menus") core.hotkeyActions.Run(Operation::ToggleOverlayMenus);
    if (key == "second menus") core.hotkeyActions.Run(Operation::ToggleSecondMenus);

    EXPECT_EQ(core.tutorial.Active(), c.tour);
    EXPECT_EQ(core.input.dispatcher.context, c.tour ? InputContext::Tutorial : InputContext::InGame);
    if (c.tour) {
        EXPECT_EQ(core.tutorial.step, 0);
        EXPECT_EQ(core.tutorial.pages.Current(), core.tutorial.pages.Find(OrvoTutorial::PageName(0)));
        EXPECT_FALSE(Menus().Visible());
        EXPECT_FALSE(core.cameraSystemOn) << "the tour runs with the game's camera";
        return;
    }
    // The key did its own work.
    EXPECT_TRUE(core.cameraSystemOn);
    if (key == "camera") {
        EXPECT_EQ(core.camera.Current()->id, 1);
    } else if (key == "menus") {
        EXPECT_FALSE(Menus().Visible());
    } else if (key == "second menus") {
        EXPECT_TRUE(Tree().LiveData().Visible());
    }
}

// Each key starts the tour when tutorialDone is 0 and only does its own work when it is 1.
INSTANTIATE_TEST_SUITE_P(Keys, TourStartTest,
                         ::testing::Values(StartCase{"camera", 0, true}, StartCase{"menus", 0, true},
                                           StartCase{"second menus", 0, true}, StartCase{"camera", 1, false},
                                           StartCase{"menus", 1, false}, StartCase{"second menus", 1, false}));

// Mode 1 without the free camera: neither menu key starts the tour, even though the tour is not
// done.
TEST_F(MenuTreeTest, OutsideAStageRunTheTourNeverStarts)
{
    Store(13);
    Store(1);
    core.hotkeyActions.Run(Operation::ToggleOverlayMenus);
    core.hotkeyActions.Run(Operation::ToggleSecondMenus);
    EXPECT_FALSE(core.tutorial.Active());
}

// The tour on its own, with every reach outside it recorded.
class TutorialStepsTest : public MenuTreeTest {
protected:
    // Each link records into calls or a fixture field, so a test sees exactly what the tour
    // reached for and in what order; the game mode is fixed at 8 and the clock at 12 seconds.
    void SetUp() override
    {
        MenuTreeTest::SetUp();
        TutorialLinks links;
        links.hotkeys = &HotkeyList::Instance();
        links.tutorialDone = &done;
        links.gameMode = [] { return 8; };
        links.cameraSystemOn = [this] { return cameraOn; };
        links.toggleCameraSystem = [this] { calls.push_back("camera system"); cameraOn = !cameraOn; };
        links.setHotkeyContext = [this](int32_t c) { calls.push_back("context " + std::to_string(c)); };
        links.hideOverlayMenus = [this] { calls.push_back("hide menus"); };
        links.showOverlayMenus = [this] { calls.push_back("show menus"); };
        // Records done as it is at save time, which shows whether the tour sets it before saving.
        links.saveSettings = [this] { calls.push_back(std::string("save, done=") + std::to_string(done)); };
        links.startCameras = [this] { calls.push_back("start cameras"); };
        links.setFramingTimer = [this](float start, float duration) {
            framingStart = start;
            framingDuration = duration;
        };
        links.now = [] { return 12.0f; };
        links.showCompass = [this](bool on) { compass = on; };
        tour.CreatePages(std::move(links));
        tour.CreateTutorialMenu();
    }

    OrvoTutorial tour;
    uint8_t done = 0;
    bool cameraOn = true;
    std::vector<std::string> calls;
    // framingDuration starts at -1 so the step table can mark it as not set yet.
    float framingStart = 0.0f, framingDuration = -1.0f;
    bool compass = false;
};

TEST_F(TutorialStepsTest, EachStepBringsUpWhatItTalksAboutAndTheLastEndsTheTour)
{
    // With done 0 the tour starts and, because cameraOn starts true, first turns the cameras off,
    // then switches to context 1 and hides the menus.
    ASSERT_TRUE(tour.Start());
    EXPECT_EQ(calls, (std::vector<std::string>{"camera system", "context 1", "hide menus"}));
    calls.clear();

    const auto indicatorsShown = [this] {
        for (const auto& indicator : tour.indicators)
            if (!indicator->visible) return false;
        return true;
    };
    // Expected state after steps 1 to 9, indexed by step - 1, so the loop needs kSteps of at most
    // 10; the framing timer gets FLT_MAX at step 6, then 0.
    const struct {
        bool practice, indicators, compass;
        float framing;  // -1: never set so far
    } after[] = {
        /*1*/ {false, false, false, -1}, /*2*/ {false, false, false, -1}, /*3*/ {false, false, false, -1},
        /*4*/ {true, false, false, -1},  /*5*/ {true, true, false, -1},   /*6*/ {false, false, false, FLT_MAX},
        /*7*/ {false, false, true, 0},   /*8*/ {false, false, false, 0},  /*9*/ {false, false, false, 0},
    };
    for (int32_t step = 1; step < OrvoTutorial::kSteps; ++step) {
        tour.NextStep();
        const auto& expected = after[step - 1];
        EXPECT_EQ(tour.step, step);
        EXPECT_EQ(tour.previous, step - 1);
        EXPECT_EQ(tour.pages.Current(), tour.pages.Find(OrvoTutorial::PageName(step)));
        EXPECT_EQ(tour.practice.Visible(), expected.practice) << "step " << step;
        EXPECT_EQ(indicatorsShown(), expected.indicators) << "step " << step;
        EXPECT_EQ(compass, expected.compass) << "step " << step;
        EXPECT_EQ(framingDuration, expected.framing) << "step " << step;
        // Step 6 starts the framing timer at the links' now(), 12 seconds.
        if (step == 6) {
            EXPECT_EQ(framingStart, 12.0f);
        }
    }
    // Between start and end the steps only change what is shown; no link that records a call is
    // reached.
    EXPECT_TRUE(calls.empty());

    tour.NextStep();
    EXPECT_FALSE(tour.Active());
    EXPECT_EQ(done, 1);
    // Ending saves first, with done already 1, then shows the menus, starts the cameras and
    // returns to context 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"save, done=1", "show menus", "start cameras", "context 0"}));
    EXPECT_EQ(tour.step, 0);
    EXPECT_FALSE(tour.Start()) << "done: it does not start again";
}

TEST_F(TutorialStepsTest, ThePracticeActionShowsThenHidesItsMessageAndItsLabelFollows)
{
    tour.Start();
    // kPracticeStep moves from step 0 reach the step that shows the practice menu.
    for (int i = 0; i < OrvoTutorial::kPracticeStep; ++i) tour.NextStep();
    ASSERT_TRUE(tour.practice.Visible());
    Menu& practice = *tour.practice.Current();
    // Clears the fake's recorded draws, draws the tour once and returns the text of each text
    // draw.
    const auto drawn = [this] {
        fake::Graphics().ClearDraws();
        tour.Draw();
        std::vector<std::string> texts;
        for (const fake::DrawCall* d : test::TextDraws()) texts.push_back(d->text);
        return texts;
    };
    const auto has = [](const std::vector<std::string>& texts, const std::string& prefix) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    };
    // Entry 3 toggles the message; row 0 of the table is the state before any press, which is why
    // the loop presses only from i = 1.
    practice.selected = 3;
    const struct {
        bool message;
        const char* label;
    } presses[] = {{false, "Show a message"}, {true, "Hide the message"}, {false, "Show a message"}};
    for (size_t i = 0; i < std::size(presses); ++i) {
        if (i > 0) tour.practice.NavigateSelect();
        const std::vector<std::string> texts = drawn();
        EXPECT_EQ(has(texts, "Well done!"), presses[i].message) << "after " << i << " presses";
        EXPECT_TRUE(has(texts, presses[i].label)) << "after " << i << " presses";
    }

    // The entry opens the second menu, and Back returns.
    practice.selected = 4;
    tour.practice.NavigateSelect();
    EXPECT_EQ(tour.practice.Current()->name, "A second menu");
    tour.practice.NavigateBack();
    EXPECT_EQ(tour.practice.Current()->name, "Practice menu");
}

TEST_F(MenuTreeTest, TheTourPutsTheRunHintAwayAndItsEndTurnsTheCamerasOnWithTheMenus)
{
    // Mode 8 after 13 shows the run-start hint, which the camera key's start of the tour must put
    // away.
    Store(13);
    Store(8);
    ASSERT_TRUE(core.overlay.notification.visible);  // the run-start hint: press the camera key
    core.hotkeyActions.Run(Operation::StepCamera, +1);
    ASSERT_TRUE(core.tutorial.Active());
    EXPECT_FALSE(core.overlay.notification.visible);
    // Space is the tour's own key; the arrows drive its practice menu.
    for (int32_t i = 0; i < OrvoTutorial::kSteps; ++i) core.hotkeyActions.Run(Operation::TutorialNextStep);
    // The kSteps presses above are kSteps - 1 moves from step 0 to the last step and one that ends
    // the tour.
    EXPECT_FALSE(core.tutorial.Active());
    // The hint stays away after the tour, and the end restores the cameras, the menus and the
    // in-game context.
    EXPECT_FALSE(core.overlay.notification.visible);
    EXPECT_EQ(LiveSettings().tutorialDone, 1);
    EXPECT_TRUE(core.cameraSystemOn);
    EXPECT_TRUE(Menus().Visible());
    EXPECT_EQ(core.input.dispatcher.context, InputContext::InGame);
}

// Wherever the menus show (a stage run, or game mode 1 with the free camera on), their line
// starts the tour at once; its end brings the cameras and the menus back.
TEST_F(MenuTreeTest, StartingTheTourAgainFromTheMenusRunsItWhereverTheyShow)
{
    for (int32_t mode : {8, 1}) {
        // Marked done, so only the menu line can start the tour, not the first key.
        LiveSettings().tutorialDone = 1;
        Store(13);
        Store(mode);
        // In mode 1 the menus show only with the free camera on, so it is turned on in both modes.
        core.hotkeyActions.Run(Operation::ToggleFreeCamera);
        ASSERT_TRUE(core.cameraSystemOn) << mode;
        core.hotkeyActions.Run(Operation::ToggleOverlayMenus);
        ASSERT_TRUE(Menus().Visible()) << mode;
        Menus().SwitchToMenu(MenuName(MenuTypes::PluginSettings));
        Press("Start the tour again");
        EXPECT_TRUE(core.tutorial.Active()) << mode;
        EXPECT_FALSE(Menus().Visible()) << mode;
        fake::Graphics().ClearDraws();
        core.OnHostFrame();
        EXPECT_FALSE(test::TextDraws().empty()) << mode << ": the tour's page is drawn";

        for (int32_t i = 0; i < OrvoTutorial::kSteps; ++i) core.hotkeyActions.Run(Operation::TutorialNextStep);
        EXPECT_FALSE(core.tutorial.Active()) << mode;
        EXPECT_TRUE(core.cameraSystemOn) << mode;
        EXPECT_TRUE(Menus().Visible()) << mode;
        core.hotkeyActions.Run(Operation::ToggleFreeCamera);
        Store(5);
    }
}

}  // namespace
}  // namespace orvo
