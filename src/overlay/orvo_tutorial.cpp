/*
 * Runs a guided tour of kSteps pages. It also provides a practice menu system, a message and three
 * state badges that the tour shows at chosen steps. CreatePages stores the links and builds one
 * page per step; CreateTutorialMenu reads those links, so it must run after it. Start opens the
 * tour only in the driving stage while the done flag is clear. SetActive then swaps the hotkey
 * context, switches the cameras off and resets to step 0. NextStep shows or hides the practice
 * menu, badges, framing timer and compass as given steps are entered or left. The last step marks
 * the tour done, saves, opens the overlay menus and starts the cameras. CaptureState and
 * RestoreState snapshot and reapply this state.
 */
#include "overlay/orvo_tutorial.h"

#include <cfloat>
#include <vector>

#include "input/command_ids.h"
#include "input/hotkey_list.h"
#include "input/key_names.h"
#include "input/command_table.h"
#include "input/orvo_hotkeys.h"
#include "overlay/key_rows.h"
#include "overlay/menu_tree_items.h"
#include "overlay/overlay_renderer.h"
#include "settings/text_catalogue.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

using menu_tree::Call;

// The only game mode in which Start begins the tour.
constexpr int32_t kDrivingStage = 8;
// The hotkey contexts that SetActive switches between: the tutorial's while active, the game's
// otherwise.
constexpr int32_t kTutorialContext = 1;
constexpr int32_t kGameContext = 0;

// The practice message sits low in the practice menu, clear of its rows and descriptions.
constexpr float kMessageLeft = 8.35f, kMessageTop = 70.5f, kMessageWidth = 40.0f, kMessageHeight = 10.0f;
constexpr int32_t kMessageFont = 8;
constexpr Rgba kMessageColor{255, 214, 102, 255};

// The three badges stack under the practice menu's rows.
constexpr float kBadgeLeft = 8.35f, kBadgeTop = 45.5f, kBadgeStep = 4.0f, kBadgeWidth = 30.0f, kBadgeHeight = 2.9f;

struct StepContent {
    const char* textKey;  // body; the title, tip and rows use it as their prefix
    std::vector<KeyRow> rows;
};

std::vector<StepContent> StepContents()
{
    using namespace command;
    const auto c = [](uint32_t id) { return static_cast<int32_t>(id); };
    return {
        {ORVO_TEXT("pageWelcome"), {}},
        {ORVO_TEXT("pageEnableDisable"),
         {{c(kNextCamera), ""},
          {c(kFreeCamera), ""},
          {c(kHostCameraKey), ""},
          {kNoCommand, PadButtonName(kPadGiveViewBack), nullptr, ORVO_TEXT("GiveViewBack")}}},
        {ORVO_TEXT("pageCameraModes"),
         {{c(kNextCamera), ""},
          {c(kPreviousCamera), ""},
          {c(kAutomaticMode), ""},
          {c(kFreeCamera), ""}}},
        {ORVO_TEXT("pageMainMenu1"),
         {{c(kOverlayMenus), ""},
          {kNoCommand, ORVO_TEXT("Up / Down"), ORVO_TEXT("pageMainMenu1Row2")},
          {kNoCommand, ORVO_TEXT("Left / Right"), ORVO_TEXT("pageMainMenu1Row3")},
          {kNoCommand, ORVO_TEXT("Enter"), ORVO_TEXT("pageMainMenu1Row4")},
          {kNoCommand, ORVO_TEXT("Backspace"), ORVO_TEXT("pageMainMenu1Row5")}}},
        {ORVO_TEXT("pagePractice"), {}},
        {ORVO_TEXT("pageIndicators"), {}},
        {ORVO_TEXT("pageLiveData"), {{c(kSecondMenus), ""}}},
        {ORVO_TEXT("pageCompass"), {{c(kCarCompass), ""}}},
        {ORVO_TEXT("pageHelp"),
         {{c(kHelpPages), ""},
          {c(kHelpTable), ""},
          {c(kOverlayElement), ""},
          {c(kSecondMenus), ""}}},
        {ORVO_TEXT("pageFinish"), {}},
    };
}

}  // namespace

std::string OrvoTutorial::PageName(int32_t step)
{
    const char* names[kSteps] = {
        ORVO_TEXT("Tour: welcome"),  ORVO_TEXT("Tour: on and off"), ORVO_TEXT("Tour: cameras"),
        ORVO_TEXT("Tour: menus"),    ORVO_TEXT("Tour: practice"),   ORVO_TEXT("Tour: badges"),
        ORVO_TEXT("Tour: live data"), ORVO_TEXT("Tour: compass"),   ORVO_TEXT("Tour: help"),
        ORVO_TEXT("Tour: ready"),
    };
    // An out-of-range step gives an empty name, which matches no page.
    return step >= 0 && step < kSteps ? names[step] : std::string{};
}

void OrvoTutorial::CreatePages(TutorialLinks links)
{
    links_ = std::move(links);
    // The links are stored even without a renderer, so Start and SetActive still work, but no
    // pages exist.
    if (!ActiveRenderer()) return;
    const PageStyle style = StandardPageStyle(links_.menuOpacity);
    SetTextTable(ORVO_TEXT("Tutorial"));
    const std::vector<StepContent> steps = StepContents();
    for (int32_t i = 0; i < kSteps; ++i) {
        // StepContents must hold at least kSteps entries, since it is indexed without a check.
        const StepContent& content = steps[static_cast<size_t>(i)];
        const std::string key = content.textKey;
        Page& page = pages.CreatePage(PageName(i), style, GetText(key + ORVO_TEXT("Title")));
        page.AppendText(GetText(key));
        // Only the first page carries the version line.
        if (i == 0) page.AppendText(std::string(ORVO_TEXT("Version ")) + ORVO_TEXT("1.0.0"), true, kPageTextFont, kParagraphGap);
        page.AppendText(GetText(key + ORVO_TEXT("Tip")), true, kPageTextFont, kParagraphGap);
        if (!content.rows.empty()) {
            page.SetCursor(page.Cursor() + kTableGap);
            AddKeyRows(page, links_.hotkeys, content.rows);
        }
        std::string footer = i + 1 < kSteps ? ORVO_TEXT("Space: next step") : ORVO_TEXT("Space: finish the tour");
        // The footer for step index 3 reads "Space: next step      4 of " followed by kSteps; only
        // the last page says it finishes the tour.
        footer += ORVO_TEXT("      ") + std::to_string(i + 1) + ORVO_TEXT(" of ") + std::to_string(kSteps);
        page.FitToContent();
        page.SetFooter(footer);
        page.PlaceCornerImage(links_.overlayTexture);
    }
    // The tour opens on its first step.
    pages.SwitchTo(PageName(0));
}

void OrvoTutorial::CreateTutorialMenu()
{
    OverlayRenderer* renderer = ActiveRenderer();
    if (!renderer) return;
    // Reads menuOpacity from the links that CreatePages stored.
    const MenuStyle style = StandardMenuStyle(links_.menuOpacity);
    SetTextTable(ORVO_TEXT("TutorialMenu"));
    practiceName_ = ORVO_TEXT("Practice menu");
    secondName_ = ORVO_TEXT("A second menu");

    Menu& first = practice.CreateMenu(practiceName_, style);
    first.AddItem(CreateChoiceItem(ORVO_TEXT("Pick a colour"), {ORVO_TEXT("Red"), ORVO_TEXT("Green"), ORVO_TEXT("Blue")},
                                   &practiceChoice, GetText(ORVO_TEXT("choice"))));
    first.AddItem(CreateValueItem(ORVO_TEXT("Set a number"), &practiceValue, 0.5f, 0.0f, 10.0f, ORVO_TEXT("%.1f"),
                                  GetText(ORVO_TEXT("value"))));
    first.AddItem(CreateToggleItem(ORVO_TEXT("Flip a switch"), &practiceToggle, GetText(ORVO_TEXT("toggle"))));
    // The same line flips the message on and off. The label selector shows the "Hide" wording
    // while the message is shown.
    MenuItem action = CreateActionItem(ORVO_TEXT("Show a message"), [this] {
        messageShown = !messageShown;
        if (message) message->visible = messageShown;
    }, GetText(ORVO_TEXT("action")));
    action.labelChoices = {ORVO_TEXT("Show a message"), ORVO_TEXT("Hide the message")};
    action.labelSelector = [this] { return messageShown ? 1 : 0; };
    first.AddItem(std::move(action));
    // The return label is the literal "Back", the same text as the second menu's last line, which
    // has no action of its own.
    first.AddItem(CreateActionItem(ORVO_TEXT("Open a second menu..."),
                                   [this] { practice.SwitchToMenuReturn(secondName_, practiceName_, "Back"); },
                                   GetText(ORVO_TEXT("entry"))));

    Menu& second = practice.CreateMenu(secondName_, style);
    second.AddItem(CreateActionItem(ORVO_TEXT("Nothing happens here"), {}, GetText(ORVO_TEXT("nothing"))));
    second.AddItem(CreateActionItem("Back", {}, {}));

    practice.SwitchToMenu(practiceName_);
    for (const auto& [name, menu] : practice.Menus()) {
        // 70.5 + 10 = 80.5, so each menu's layout reaches the bottom of the message drawn over it.
        menu->extendTo = kMessageTop + kMessageHeight;  // the practice message draws over the menus
        menu->Layout();
    }
    // Stays hidden until NextStep reaches the practice step.
    practice.SetVisible(false);

    message = renderer->CreateText({}, kMessageFont);
    // If no text could be made, message stays null; the toggle, Draw and RestoreState check for
    // that.
    if (message) {
        message->rect = PercentRect(kMessageLeft, kMessageTop, kMessageWidth, kMessageHeight);
        message->format = platform::text_format::kTopLeft;
        message->SetColor(kMessageColor.r, kMessageColor.g, kMessageColor.b, kMessageColor.a);
        message->SetText(ORVO_TEXT("Well done!\nPress the same line again\nto hide this message."));
        message->visible = false;
    }

    for (size_t i = 0; i < indicators.size(); ++i) {
        // Each badge is bound to its own entry in indicatorStates.
        indicators[i] = std::make_unique<StateIndicator>(*renderer, CameraStateIndicatorStates(), &indicatorStates[i],
                                                         kBadgeLeft, kBadgeTop + kBadgeStep * static_cast<float>(i),
                                                         kBadgeWidth, kBadgeHeight);
    }
}

bool OrvoTutorial::Start()
{
    // With no gameMode callback the mode is -1, which never equals the driving stage. A null done
    // flag also prevents the start.
    const int32_t mode = links_.gameMode ? links_.gameMode() : -1;
    if (mode != kDrivingStage || !links_.tutorialDone || *links_.tutorialDone) return false;
    SetActive(true);
    Call(links_.hideOverlayMenus);
    return true;
}

void OrvoTutorial::SetActive(bool flag)
{
    active = flag;
    // Switching on turns a running camera system off, while switching off does not turn it back
    // on; NextStep's finish starts the cameras instead.
    if (flag && links_.cameraSystemOn && links_.cameraSystemOn()) Call(links_.toggleCameraSystem);
    Call(links_.setHotkeyContext, flag ? kTutorialContext : kGameContext);
    // On and off alike reset to step 0 and show its page; the pages' visibility follows the flag.
    step = 0;
    previous = 0;
    pages.visible = flag;
    ShowStepPage();
}

void OrvoTutorial::NextStep()
{
    previous = step;
    step += 1;
    if (step >= kSteps) {
        if (links_.tutorialDone) *links_.tutorialDone = 1;
        Call(links_.saveSettings);
        // Menus first: the cameras then come on without a switch notice over the open menu.
        Call(links_.showOverlayMenus);
        Call(links_.startCameras);
        step = 0;
        SetActive(false);
        return;
    }
    ShowStepPage();
    // The practice menu opens at its step and closes, together with the badges, only when the
    // indicator step is left.
    if (step == kPracticeStep) practice.SetVisible(true);
    if (step == kIndicatorStep) SetIndicatorsVisible(true);
    if (previous == kIndicatorStep) {
        SetIndicatorsVisible(false);
        practice.SetVisible(false);
    }
    // FLT_MAX keeps the framing read-out up for the whole step, and leaving the step sets the
    // duration to 0. Without a clock the start time is 0.
    if (step == kReadoutStep) Call(links_.setFramingTimer, links_.now ? links_.now() : 0.0f, FLT_MAX);
    if (previous == kReadoutStep) Call(links_.setFramingTimer, links_.now ? links_.now() : 0.0f, 0.0f);
    if (step == kCompassStep) Call(links_.showCompass, true);
    if (previous == kCompassStep) Call(links_.showCompass, false);
}

void OrvoTutorial::Draw()
{
    // Nothing draws while inactive, including the practice menu and the badges.
    if (!active) return;
    pages.Draw();
    practice.Render();
    // The message draws only while the practice menu is visible, even when messageShown is set.
    if (practice.Visible() && message) message->Draw();
    for (const auto& indicator : indicators)
        if (indicator) indicator->Draw();
}

TutorialState OrvoTutorial::CaptureState() const
{
    TutorialState state;
    state.active = active;
    state.step = step;
    state.previous = previous;
    state.pagesVisible = pages.visible;
    state.messageShown = messageShown;
    // The badges share one visibility, so the first one stands for all of them.
    state.indicatorsVisible = indicators[0] && indicators[0]->visible;
    state.practice = practice.State();
    return state;
}

void OrvoTutorial::RestoreState(const TutorialState& state)
{
    active = state.active;
    step = state.step;
    previous = state.previous;
    pages.visible = state.pagesVisible;
    // Runs after step is restored so that the matching page is made current.
    ShowStepPage();
    practice.Restore(state.practice);
    messageShown = state.messageShown;
    if (message) message->visible = messageShown;
    SetIndicatorsVisible(state.indicatorsVisible);
}

void OrvoTutorial::ShowStepPage() { pages.SwitchTo(PageName(step)); }

void OrvoTutorial::SetIndicatorsVisible(bool flag)
{
    for (const auto& indicator : indicators)
        if (indicator) indicator->visible = flag;
}

}  // namespace orvo
