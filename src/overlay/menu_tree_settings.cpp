// The shared sub-menus of the tree: settings, lens, offsets, shake, smoothing, sound,
// placement and the free camera's controls.
#include "overlay/menu_tree_items.h"
#include "overlay/orvo_overlay_menus.h"
#include "camera/shot_menu_values.h"
#include "settings/settings_block.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

using namespace menu_tree;

// Equals 180/π, so 0.5 × 57.29578 ≈ 28.6. The angle rows below pass it as their last argument.
// Tilt and roll pass it negated, so their shown sign is flipped relative to turn and shake
// strength.
constexpr float kDegrees = 57.29578f;  // radians shown as degrees

}  // namespace

// Builds the plugin's own settings menu: two actions that forward to links_ callbacks, two rows
// bound to Settings members, and the tour restart. Like every Build method it opens with BeginMenu
// and closes with EndSubMenu, so the back row is always the menu's last row.
void OrvoOverlayMenus::BuildPluginSettings()
{
    // BeginMenu selects the text table before the menu is created, so every item added after this
    // line is built with that table in effect.
    Menu& m = BeginMenu(MenuTypes::PluginSettings, ORVO_TEXT("MenuSettings"));
    // The lambda captures this and reads links_.saveSettings only when the row is run, so it uses
    // whatever callback the links hold at that moment.
    m.AddItem(Action(ORVO_TEXT("Save settings"), [this] { Call(links_.saveSettings); }, ORVO_TEXT("save")));
    m.AddItem(Action(ORVO_TEXT("Factory settings"), [this] { Call(links_.restoreFactorySettings); },
                     ORVO_TEXT("restore")));
    // Setting rows take a pointer to a Settings member instead of a parameter word, so no label,
    // range or format is given here.
    m.AddItem(Setting(&Settings::globalFieldOfView));
    m.AddItem(Setting(&Settings::logHotkeys));
    m.AddItem(Action(ORVO_TEXT("Start the tour again"), [this] { Call(links_.restartTutorial); },
                     ORVO_TEXT("restartTutorial")));
    EndSubMenu(m);
}

// Builds the lens menu, whose rows are bound to camera parameter words through Word and IntWord,
// each indexed by a param constant.
void OrvoOverlayMenus::BuildLensAndZoom()
{
    Menu& m = BeginMenu(MenuTypes::LensAndZoom, ORVO_TEXT("MenuLens"));
    // The option list maps by position, so Off is index 0 and On is index 1.
    m.AddItem(Choice(ORVO_TEXT("Zoom with distance"), {ORVO_TEXT("Off"), ORVO_TEXT("On")},
                     IntWord(param::kZoomFollowsDistance), ORVO_TEXT("zoomWithDistance")));
    // The four modes are indices 0 to 3 in the order listed, so reordering the list changes which
    // mode each stored index names.
    m.AddItem(Choice(ORVO_TEXT("Lens mode"),
                     {ORVO_TEXT("By camera"), ORVO_TEXT("Auto zoom"), ORVO_TEXT("Zoom steps"),
                      ORVO_TEXT("Soft zoom")},
                     IntWord(param::kFovMode), ORVO_TEXT("lensMode")));
    // The three numbers are step, minimum and maximum, as the offset rows make plain. From 0.5 m
    // one step up gives 1.0 m, and 25 m is the top.
    m.AddItem(Value(ORVO_TEXT("Subject size"), Word(param::kSubjectSize), 0.5f, 0.5f, 25.0f, ORVO_TEXT("%.1f m"),
                    ORVO_TEXT("subjectSize")));
    // Runs from 0.5 to 90 in half steps, and "%.1f" shows one decimal, so every step is visible.
    m.AddItem(Value(ORVO_TEXT("Narrowest view"), Word(param::kFovMin), 0.5f, 0.5f, 90.0f, ORVO_TEXT("%.1f\xB0"),
                    ORVO_TEXT("narrowest")));
    // Shares the step and minimum of the row above but reaches 180.
    m.AddItem(Value(ORVO_TEXT("Widest view"), Word(param::kFovMax), 0.5f, 0.5f, 180.0f, ORVO_TEXT("%.1f\xB0"),
                    ORVO_TEXT("widest")));
    EndSubMenu(m);
}

// Builds the offsets menu from two groups of three consecutive words: rotation from
// kRotationOffset (tilt, roll, turn) and position from kPositionOffset (right, forward, up).
void OrvoOverlayMenus::BuildOffsets()
{
    Menu& m = BeginMenu(MenuTypes::Offsets, ORVO_TEXT("MenuOffsets"));
    // One format string is shared by the three angle rows and another by the three position rows.
    const char* degrees = ORVO_TEXT("%.1f\xB0");
    const char* metres = ORVO_TEXT("%.1f m");
    // Tilt and roll use a 0.5 step and the negated factor. Turn below uses a 1.0 step and the
    // positive factor.
    m.AddItem(Value(ORVO_TEXT("Tilt"), Word(param::kRotationOffset), 0.5f, -180.0f, 180.0f, degrees,
                    ORVO_TEXT("tilt"), -kDegrees));
    m.AddItem(Value(ORVO_TEXT("Roll"), Word(param::kRotationOffset + 1), 0.5f, -180.0f, 180.0f, degrees,
                    ORVO_TEXT("roll"), -kDegrees));
    // Turn is word kRotationOffset + 2, so the three rotation words must be adjacent.
    m.AddItem(Value(ORVO_TEXT("Turn"), Word(param::kRotationOffset + 2), 1.0f, -180.0f, 180.0f, degrees,
                    ORVO_TEXT("turn"), kDegrees));
    // Position offsets move in 0.1 m steps between -100 and 100 m. With "%.1f" each step shows, so
    // two steps up from 0 reads 0.2 m.
    m.AddItem(Value(ORVO_TEXT("Move right"), Word(param::kPositionOffset), 0.1f, -100.0f, 100.0f, metres,
                    ORVO_TEXT("right")));
    m.AddItem(Value(ORVO_TEXT("Move forward"), Word(param::kPositionOffset + 1), 0.1f, -100.0f, 100.0f, metres,
                    ORVO_TEXT("forward")));
    m.AddItem(Value(ORVO_TEXT("Move up"), Word(param::kPositionOffset + 2), 0.1f, -100.0f, 100.0f, metres,
                    ORVO_TEXT("up")));
    EndSubMenu(m);
}

// Builds the shake menu: an on/off flag, strength, speed, kind and a fade distance, all stored in
// parameter words.
void OrvoOverlayMenus::BuildShake()
{
    Menu& m = BeginMenu(MenuTypes::Shake, ORVO_TEXT("MenuShake"));
    // Toggle binds an integer word as an on/off flag, where Choice lists named options.
    m.AddItem(Toggle(ORVO_TEXT("Shake"), IntWord(param::kShakeOn), ORVO_TEXT("shake")));
    // Strength is scaled by kDegrees and shown with two decimals to match its 0.05 step.
    m.AddItem(Value(ORVO_TEXT("Strength"), Word(param::kShakeAmplitude), 0.05f, 0.0f, 10.0f, ORVO_TEXT("%.2f\xB0"),
                    ORVO_TEXT("strength"), kDegrees));
    m.AddItem(Value(ORVO_TEXT("Speed"), Word(param::kShakeFrequency), 0.2f, 0.0f, 20.0f, ORVO_TEXT("%.1f Hz"),
                    ORVO_TEXT("speed")));
    // Random, Rhythmic and Mixed are indices 0, 1 and 2 of kShakeKind.
    m.AddItem(Choice(ORVO_TEXT("Kind of shake"), {ORVO_TEXT("Random"), ORVO_TEXT("Rhythmic"), ORVO_TEXT("Mixed")},
                     IntWord(param::kShakeKind), ORVO_TEXT("kind")));
    // Fade distance moves in 0.2 m steps from 0 to 20 m.
    m.AddItem(Value(ORVO_TEXT("Fade out beyond"), Word(param::kShakeDistance), 0.2f, 0.0f, 20.0f,
                    ORVO_TEXT("%.1f m"), ORVO_TEXT("distance")));
    EndSubMenu(m);
}

// Builds the smoothing strengths menu from a table rather than row by row. Each of the four
// channels adds three rows, so the menu holds 12 rows plus back.
void OrvoOverlayMenus::BuildFollowerStrengths()
{
    Menu& m = BeginMenu(MenuTypes::FollowerStrengths, ORVO_TEXT("MenuSmoothingStrengths"));
    // One follower channel: firstWord is the first parameter word of its block, and the three
    // strings are its row labels.
    struct Channel {
        int firstWord;
        const char* pull;
        const char* damping;
        const char* limit;
    };
    // Channel blocks lie 10 words apart from kFollowerChannels, so Turn begins at
    // kFollowerChannels + 10 and Position Y at + 30.
    const Channel channels[] = {
        {param::kFollowerChannels, ORVO_TEXT("Tilt: pull"), ORVO_TEXT("Tilt: damping"), ORVO_TEXT("Tilt: speed-up cap")},
        {param::kFollowerChannels + 10, ORVO_TEXT("Turn: pull"), ORVO_TEXT("Turn: damping"),
         ORVO_TEXT("Turn: speed-up cap")},
        {param::kFollowerChannels + 20, ORVO_TEXT("Position X: pull"), ORVO_TEXT("Position X: damping"),
         ORVO_TEXT("Position X: speed-up")},
        {param::kFollowerChannels + 30, ORVO_TEXT("Position Y: pull"), ORVO_TEXT("Position Y: damping"),
         ORVO_TEXT("Position Y: speed-up")},
    };
    // "%.0f" shows whole numbers only, matching the step of 1.
    const char* format = ORVO_TEXT("%.0f");
    for (const Channel& c : channels) {
        // Within a block, pull is word +0, damping +2 and limit +4. For Position X (base +20)
        // these are words +20, +22 and +24. The other words of each block get no row here.
        m.AddItem(Value(c.pull, Word(c.firstWord), 1.0f, 0.0f, 500.0f, format, ORVO_TEXT("pull")));
        m.AddItem(Value(c.damping, Word(c.firstWord + 2), 1.0f, 0.0f, 500.0f, format, ORVO_TEXT("damping")));
        // The key is "limit" for every channel, though the label text differs between the angle
        // and position channels.
        m.AddItem(Value(c.limit, Word(c.firstWord + 4), 1.0f, 0.0f, 500.0f, format, ORVO_TEXT("limit")));
    }
    EndSubMenu(m);
}

// Builds the game options and sound menu, whose rows both bind a value and forward each change to
// a links_ callback.
void OrvoOverlayMenus::BuildGameOptionsAndSound()
{
    Menu& m = BeginMenu(MenuTypes::GameOptionsAndSound, ORVO_TEXT("MenuGameOptions"));
    // One Off/On list is used by both game effect rows.
    const std::vector<std::string> offOn = {ORVO_TEXT("Off"), ORVO_TEXT("On")};
    // The callback turns the option index into a bool: index 0 sends false and index 1 sends true.
    m.AddItem(Choice(ORVO_TEXT("Game effect 1"), offOn, IntWord(param::kHostOptionByte), ORVO_TEXT("gameEffect1"),
                     [this](int index) { Call(links_.hostOptionByte, index != 0); }));
    m.AddItem(Choice(ORVO_TEXT("Game effect 2"), offOn, IntWord(param::kHostOptionWord), ORVO_TEXT("gameEffect2"),
                     [this](int index) { Call(links_.hostOptionWord, index != 0); }));
    // Switch pairs two labels with links_.soundPlaying, and running the row calls toggleSound
    // through links_.
    m.AddItem(Switch(ORVO_TEXT("Play ambient sound"), ORVO_TEXT("Stop ambient sound"), links_.soundPlaying,
                     [this] { Call(links_.toggleSound); }, ORVO_TEXT("sound")));
    // The cue row binds links_.soundCue and also passes the picked index, 0 to 2, to
    // selectSoundCue.
    m.AddItem(Choice(ORVO_TEXT("Ambient sound"),
                     {ORVO_TEXT("Chopper 1"), ORVO_TEXT("Chopper 2"), ORVO_TEXT("Crowd")}, links_.soundCue,
                     ORVO_TEXT("cue"), [this](int index) { Call(links_.selectSoundCue, index); }));
    EndSubMenu(m);
}

// Builds a menu of three links, reached from both the attached camera options and the path
// options.
void OrvoOverlayMenus::BuildMoreOptions()
{
    Menu& m = BeginMenu(MenuTypes::MoreOptions, ORVO_TEXT("MenuMore"));
    // AddSubMenu entries switch by MenuName(type), so the target menu must exist under that name
    // when the entry is used. CreateMainMenu builds every menu first.
    AddSubMenu(m, MenuTypes::Offsets, ORVO_TEXT("Offsets..."), GetText(ORVO_TEXT("offsets")));
    AddSubMenu(m, MenuTypes::GameOptionsAndSound, ORVO_TEXT("Game effects, sound..."),
               GetText(ORVO_TEXT("gameOptions")));
    AddSubMenu(m, MenuTypes::Shake, ORVO_TEXT("Camera shake..."), GetText(ORVO_TEXT("shake")));
    EndSubMenu(m);
}

// Builds the placement menu: picks a preset slot, saves or applies the view in it, and places the
// free camera.
void OrvoOverlayMenus::BuildPlacement()
{
    Menu& m = BeginMenu(MenuTypes::Placement, ORVO_TEXT("MenuPlacement"));
    // Adds one label per slot, from "Slot 1" up to links_.presetSlots. If presetSlots is 0 the
    // list is empty.
    std::vector<std::string> slots;
    for (uint32_t i = 1; i <= links_.presetSlots; ++i) slots.push_back(ORVO_TEXT("Slot ") + std::to_string(i));
    // The choice stores a zero-based index in the member presetSlot_, so the pick stays between
    // visits to the menu.
    m.AddItem(Choice(ORVO_TEXT("Saved view slot"), std::move(slots), &presetSlot_, ORVO_TEXT("slot")));
    // The actions read presetSlot_ when run, not when built. Picking "Slot 3" stores 2, and Save
    // then calls savePreset(2).
    m.AddItem(Action(ORVO_TEXT("Save the view"),
                     [this] { Call(links_.savePreset, static_cast<uint32_t>(presetSlot_)); }, ORVO_TEXT("savePreset")));
    m.AddItem(Action(ORVO_TEXT("Go to the saved view"),
                     [this] { Call(links_.applyPreset, static_cast<uint32_t>(presetSlot_)); }, ORVO_TEXT("applyPreset")));
    // The two placement actions differ only in the argument passed to placeFreeCamera.
    m.AddItem(Action(ORVO_TEXT("Place near the car"), [this] { Call(links_.placeFreeCamera, 0); },
                     ORVO_TEXT("placeNear")));
    m.AddItem(Action(ORVO_TEXT("Place down the road"), [this] { Call(links_.placeFreeCamera, 2); },
                     ORVO_TEXT("placeAhead")));
    m.AddItem(Setting(&Settings::freeCamPlaceAhead));
    EndSubMenu(m);
}

// Builds the free camera settings: one setting, plus links to placement and to the four control
// menus that Flying controls also links to.
void OrvoOverlayMenus::BuildFreeCameraSettings()
{
    Menu& m = BeginMenu(MenuTypes::FreeCameraSettings, ORVO_TEXT("MenuFreeCameraSettings"));
    m.AddItem(Setting(&Settings::keepFreeCameraView));
    // Placement is reached from here, from attached options and from path options. Back returns to
    // whichever menu opened it.
    AddSubMenu(m, MenuTypes::Placement, ORVO_TEXT("Place and save views..."), GetText(ORVO_TEXT("placement")));
    AddSubMenu(m, MenuTypes::Mouse, ORVO_TEXT("Mouse..."), GetText(ORVO_TEXT("mouse")));
    AddSubMenu(m, MenuTypes::FlyingSpeeds, ORVO_TEXT("Flying speeds..."), GetText(ORVO_TEXT("speeds")));
    AddSubMenu(m, MenuTypes::MouseWheel, ORVO_TEXT("Mouse wheel..."), GetText(ORVO_TEXT("wheel")));
    AddSubMenu(m, MenuTypes::Gamepad, ORVO_TEXT("Gamepad..."), GetText(ORVO_TEXT("gamepad")));
    EndSubMenu(m);
}

// Builds the mouse menu: five float settings in list order, then two more settings.
void OrvoOverlayMenus::BuildMouse()
{
    Menu& m = BeginMenu(MenuTypes::Mouse, ORVO_TEXT("MenuMouse"));
    // The loop walks pointers of type float Settings::* and adds one Setting row for each. To add
    // a float setting, put it in this list where its row should appear.
    for (float Settings::*number : {&Settings::mouseSensitivity, &Settings::mouseAcceleration, &Settings::mouseSmoothing,
                                    &Settings::wheelZoomStep, &Settings::fovZoomSmoothing})
        m.AddItem(Setting(number));
    m.AddItem(Setting(&Settings::mouseInvertY));
    m.AddItem(Setting(&Settings::mousePanInvert));
    EndSubMenu(m);
}

// Builds the flying speeds menu: five float rows from the list, then the lateral and vertical
// inertia settings.
void OrvoOverlayMenus::BuildFlyingSpeeds()
{
    Menu& m = BeginMenu(MenuTypes::FlyingSpeeds, ORVO_TEXT("MenuFlyingSpeeds"));
    for (float Settings::*number : {&Settings::inertiaForwardAccel, &Settings::inertiaLateralAccel,
                                    &Settings::freeCamAxisAccel, &Settings::freeCamLateralSpeed,
                                    &Settings::freeCamVerticalSpeed})
        m.AddItem(Setting(number));
    m.AddItem(Setting(&Settings::inertiaLateral));
    m.AddItem(Setting(&Settings::inertiaVertical));
    EndSubMenu(m);
}

void OrvoOverlayMenus::BuildMouseWheel()
{
    Menu& m = BeginMenu(MenuTypes::MouseWheel, ORVO_TEXT("MenuWheel"));
    m.AddItem(Setting(&Settings::wheelStepSlow));
    m.AddItem(Setting(&Settings::wheelStepFast));
    EndSubMenu(m);
}

// Builds the gamepad menu: pad index and menu keys first, five float settings next, and the
// smooth-look setting last.
void OrvoOverlayMenus::BuildGamepad()
{
    Menu& m = BeginMenu(MenuTypes::Gamepad, ORVO_TEXT("MenuGamepad"));
    m.AddItem(Setting(&Settings::gamepadIndex));
    m.AddItem(Setting(&Settings::gamepadMenuKeys));
    for (float Settings::*number : {&Settings::gamepadDeadZone, &Settings::gamepadTriggerAccel, &Settings::gamepadFovStep,
                                    &Settings::gamepadLookSpeed, &Settings::gamepadLookSmoothing})
        m.AddItem(Setting(number));
    m.AddItem(Setting(&Settings::gamepadSmoothLook));
    EndSubMenu(m);
}

// Builds the flying controls menu: the shared control scheme and inertia rows, then links to the
// four control menus.
void OrvoOverlayMenus::BuildFlyingControls()
{
    Menu& m = BeginMenu(MenuTypes::FlyingControls, ORVO_TEXT("MenuFlyingControls"));
    // controlScheme_ and inertiaChoice_ are made in CreateSharedItems, which CreateMainMenu runs
    // before any Build method, so this method must not run before it.
    m.AddItem(controlScheme_);
    m.AddItem(inertiaChoice_);
    AddSubMenu(m, MenuTypes::Mouse, ORVO_TEXT("Mouse..."), GetText(ORVO_TEXT("mouse")));
    AddSubMenu(m, MenuTypes::MouseWheel, ORVO_TEXT("Mouse wheel..."), GetText(ORVO_TEXT("wheel")));
    AddSubMenu(m, MenuTypes::FlyingSpeeds, ORVO_TEXT("Flying speeds..."), GetText(ORVO_TEXT("speeds")));
    AddSubMenu(m, MenuTypes::Gamepad, ORVO_TEXT("Gamepad..."), GetText(ORVO_TEXT("gamepad")));
    EndSubMenu(m);
}

// Builds the aim point menu: three words from kLookAtOffset (right, ahead, above) in 0.05 m steps
// within ±5 m. Two decimals make each step visible.
void OrvoOverlayMenus::BuildAimPoint()
{
    Menu& m = BeginMenu(MenuTypes::AimPoint, ORVO_TEXT("MenuAimPoint"));
    const char* metres = ORVO_TEXT("%.2f m");
    m.AddItem(Value(ORVO_TEXT("Aim right of the car"), Word(param::kLookAtOffset), 0.05f, -5.0f, 5.0f, metres,
                    ORVO_TEXT("right")));
    m.AddItem(Value(ORVO_TEXT("Aim ahead of the car"), Word(param::kLookAtOffset + 1), 0.05f, -5.0f, 5.0f, metres,
                    ORVO_TEXT("ahead")));
    m.AddItem(Value(ORVO_TEXT("Aim above the car"), Word(param::kLookAtOffset + 2), 0.05f, -5.0f, 5.0f, metres,
                    ORVO_TEXT("above")));
    EndSubMenu(m);
}

// Builds the attached camera options: the aim point link first, then a setting and links to
// placement and more options.
void OrvoOverlayMenus::BuildAttachedOptions()
{
    Menu& m = BeginMenu(MenuTypes::AttachedOptions, ORVO_TEXT("MenuAttachedOptions"));
    AddSubMenu(m, MenuTypes::AimPoint, ORVO_TEXT("Aim point..."), GetText(ORVO_TEXT("aimPoint")));
    m.AddItem(Setting(&Settings::keepAttachedView));
    AddSubMenu(m, MenuTypes::Placement, ORVO_TEXT("Place and save views..."), GetText(ORVO_TEXT("placement")));
    AddSubMenu(m, MenuTypes::MoreOptions, ORVO_TEXT("More camera options..."), GetText(ORVO_TEXT("more")));
    EndSubMenu(m);
}

// Builds the orbit smoothing menu: five integer flags and a link to smoothing strengths.
void OrvoOverlayMenus::BuildOrbitSmoothing()
{
    Menu& m = BeginMenu(MenuTypes::OrbitSmoothing, ORVO_TEXT("MenuOrbitSmoothing"));
    m.AddItem(Toggle(ORVO_TEXT("Smooth the position"), IntWord(param::kOrbitPositionFollowers),
                     ORVO_TEXT("smoothPosition")));
    m.AddItem(Toggle(ORVO_TEXT("Smooth the aim"), IntWord(param::kOrbitAngleFollowers), ORVO_TEXT("smoothAim")));
    m.AddItem(Toggle(ORVO_TEXT("Drift the position"), IntWord(param::kOrbitPositionNoise), ORVO_TEXT("driftPosition")));
    m.AddItem(Toggle(ORVO_TEXT("Drift the aim"), IntWord(param::kOrbitAngleNoise), ORVO_TEXT("driftAim")));
    m.AddItem(Toggle(ORVO_TEXT("Start from the view"), IntWord(param::kOrbitStartFromView), ORVO_TEXT("startFromView")));
    AddSubMenu(m, MenuTypes::FollowerStrengths, ORVO_TEXT("Smoothing strengths..."), GetText(ORVO_TEXT("strengths")));
    EndSubMenu(m);
}

void OrvoOverlayMenus::BuildTransitionOptions()
{
    Menu& m = BeginMenu(MenuTypes::TransitionOptions, ORVO_TEXT("MenuTransitionOptions"));
    m.AddItem(Toggle(ORVO_TEXT("Move the position"), IntWord(param::kTransitionApplyPosition), ORVO_TEXT("position")));
    m.AddItem(Toggle(ORVO_TEXT("Turn the angles"), IntWord(param::kTransitionApplyAngles), ORVO_TEXT("angles")));
    m.AddItem(Toggle(ORVO_TEXT("Change the lens"), IntWord(param::kTransitionApplyFov), ORVO_TEXT("lens")));
    m.AddItem(Toggle(ORVO_TEXT("Keep the car in view"), IntWord(param::kTransitionLookAt), ORVO_TEXT("lookAt")));
    m.AddItem(Toggle(ORVO_TEXT("Carry on past the end"), IntWord(param::kTransitionKeepGoing), ORVO_TEXT("keepGoing")));
    EndSubMenu(m);
}

// Builds the look target menu: three words from kTargetOffset in 0.01 m steps within ±2.5 m, and
// "%.2f" shows every step.
void OrvoOverlayMenus::BuildLookTarget()
{
    Menu& m = BeginMenu(MenuTypes::LookTarget, ORVO_TEXT("MenuLookTarget"));
    const char* metres = ORVO_TEXT("%.2f m");
    m.AddItem(Value(ORVO_TEXT("Target to the right"), Word(param::kTargetOffset), 0.01f, -2.5f, 2.5f, metres,
                    ORVO_TEXT("right")));
    m.AddItem(Value(ORVO_TEXT("Target ahead"), Word(param::kTargetOffset + 1), 0.01f, -2.5f, 2.5f, metres,
                    ORVO_TEXT("ahead")));
    m.AddItem(Value(ORVO_TEXT("Target higher"), Word(param::kTargetOffset + 2), 0.01f, -2.5f, 2.5f, metres,
                    ORVO_TEXT("higher")));
    EndSubMenu(m);
}

// Builds the path options menu: six sub-menu links, then the shared compass switch and an action
// that calls clearPath.
void OrvoOverlayMenus::BuildPathOptions()
{
    Menu& m = BeginMenu(MenuTypes::PathOptions, ORVO_TEXT("MenuPathOptions"));
    AddSubMenu(m, MenuTypes::PathSmoothing, ORVO_TEXT("Path smoothing..."), GetText(ORVO_TEXT("smoothing")));
    AddSubMenu(m, MenuTypes::PathBanking, ORVO_TEXT("Path banking..."), GetText(ORVO_TEXT("banking")));
    AddSubMenu(m, MenuTypes::MoreOptions, ORVO_TEXT("More camera options..."), GetText(ORVO_TEXT("more")));
    AddSubMenu(m, MenuTypes::LensAndZoom, ORVO_TEXT("Lens and zoom..."), GetText(ORVO_TEXT("lens")));
    AddSubMenu(m, MenuTypes::FlyingControls, ORVO_TEXT("Flying controls..."), GetText(ORVO_TEXT("controls")));
    AddSubMenu(m, MenuTypes::Placement, ORVO_TEXT("Place and save views..."), GetText(ORVO_TEXT("placement")));
    // compassAction_ is built once in CreateSharedItems and added here.
    m.AddItem(compassAction_);
    m.AddItem(Action(ORVO_TEXT("Forget recorded path"), [this] { Call(links_.clearPath); }, ORVO_TEXT("clear")));
    EndSubMenu(m);
}

// Builds the path smoothing menu: three rows over the same four levels, at words kPathSmoothing
// +0, +1 and +2.
void OrvoOverlayMenus::BuildPathSmoothing()
{
    Menu& m = BeginMenu(MenuTypes::PathSmoothing, ORVO_TEXT("MenuPathSmoothing"));
    const std::vector<std::string> levels = {ORVO_TEXT("Off"), ORVO_TEXT("Light"), ORVO_TEXT("Medium"),
                                             ORVO_TEXT("Strong")};
    // The index is ignored, so a change to any of the three rows only signals
    // pathSmoothingChanged, without saying which row changed or to what level.
    const auto changed = [this](int) { Call(links_.pathSmoothingChanged); };
    m.AddItem(Choice(ORVO_TEXT("Smooth the position"), levels, IntWord(param::kPathSmoothing), ORVO_TEXT("position"), changed));
    m.AddItem(Choice(ORVO_TEXT("Smooth the angles"), levels, IntWord(param::kPathSmoothing + 1), ORVO_TEXT("angles"), changed));
    m.AddItem(Choice(ORVO_TEXT("Smooth the lens"), levels, IntWord(param::kPathSmoothing + 2), ORVO_TEXT("lens"), changed));
    EndSubMenu(m);
}

// Builds the path banking menu: the banking setting, then four float settings in list order.
void OrvoOverlayMenus::BuildPathBanking()
{
    Menu& m = BeginMenu(MenuTypes::PathBanking, ORVO_TEXT("MenuPathBanking"));
    m.AddItem(Setting(&Settings::pathBanking));
    for (float Settings::*number : {&Settings::pathBankGain, &Settings::pathBankSmoothing, &Settings::pathBankLimit,
                                    &Settings::pathPitchOffset})
        m.AddItem(Setting(number));
    EndSubMenu(m);
}

// Builds the shot options menu: key commands first, then values held in links_.shotMenu, then
// commands for the whole shot.
void OrvoOverlayMenus::BuildShotOptions()
{
    Menu& m = BeginMenu(MenuTypes::ShotOptions, ORVO_TEXT("MenuShotOptions"));
    // links_.shotMenu may be null. Then the Choice, Toggle and Value rows below get a null target,
    // while the ShotAction rows take no pointer.
    ShotMenuValues* edited = links_.shotMenu;
    // ShotAction ties a row to a ShotCommand value instead of a lambda.
    m.AddItem(ShotAction(ORVO_TEXT("Put this view in the key"), ShotCommand::ReplaceKey, ORVO_TEXT("replace")));
    m.AddItem(ShotAction(ORVO_TEXT("Key earlier"), ShotCommand::MoveKeyEarlier, ORVO_TEXT("earlier")));
    m.AddItem(ShotAction(ORVO_TEXT("Key later"), ShotCommand::MoveKeyLater, ORVO_TEXT("later")));
    m.AddItem(ShotAction(ORVO_TEXT("Delete the key"), ShotCommand::DeleteKey, ORVO_TEXT("delete")));
    // Even, Ease in, Ease out and Ease both are indices 0 to 3 of edited->ease.
    m.AddItem(Choice(ORVO_TEXT("Leaving the key"),
                     {ORVO_TEXT("Even"), ORVO_TEXT("Ease in"), ORVO_TEXT("Ease out"), ORVO_TEXT("Ease both")},
                     edited ? &edited->ease : nullptr, ORVO_TEXT("ease")));
    m.AddItem(Choice(ORVO_TEXT("Timing"), {ORVO_TEXT("Key times"), ORVO_TEXT("Even speed")},
                     edited ? &edited->timing : nullptr, ORVO_TEXT("timing")));
    m.AddItem(Choice(ORVO_TEXT("Aim"), {ORVO_TEXT("Keys"), ORVO_TEXT("The car")},
                     edited ? &edited->aim : nullptr, ORVO_TEXT("aim")));
    m.AddItem(Toggle(ORVO_TEXT("Ride with the car"), edited ? &edited->rideWithCar : nullptr, ORVO_TEXT("ride")));
    m.AddItem(Toggle(ORVO_TEXT("Loop"), edited ? &edited->loop : nullptr, ORVO_TEXT("loop")));
    // Curve tension runs from 0 to 1 in 0.1 steps, so ten steps cover the range.
    m.AddItem(Value(ORVO_TEXT("Curve tension"), edited ? &edited->alpha : nullptr, 0.1f, 0.0f, 1.0f,
                    ORVO_TEXT("%.1f"), ORVO_TEXT("curve")));
    // The ease time runs from 0 to 30 s in half-second steps.
    m.AddItem(Value(ORVO_TEXT("Ease in and out"), edited ? &edited->easeSeconds : nullptr, 0.5f, 0.0f, 30.0f,
                    ORVO_TEXT("%.1f s"), ORVO_TEXT("easeShot")));
    m.AddItem(ShotAction(ORVO_TEXT("Next shot"), ShotCommand::NextShot, ORVO_TEXT("nextShot")));
    m.AddItem(ShotAction(ORVO_TEXT("Clear the shot"), ShotCommand::Clear, ORVO_TEXT("clear")));
    EndSubMenu(m);
}

}  // namespace orvo
