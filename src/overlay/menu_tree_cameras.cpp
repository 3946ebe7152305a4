// The cameras' own menus, named by the camera overlay table: each opens with the shared camera
// selector, then the camera's own settings and entries to the sub-menus it uses.
#include "overlay/menu_tree_items.h"
#include "overlay/orvo_overlay_menus.h"
#include "camera/shot_menu_values.h"
#include "settings/settings_block.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

using namespace menu_tree;

}  // namespace

void OrvoOverlayMenus::BuildFreeCamera(int32_t id)
{
    Menu& m = BeginMenu(CameraMenuName(id), ORVO_TEXT("MenuFreeCamera"));
    // Each Build function adds cameraSelector_ as its first item, so the selector sits in the same
    // row on every camera menu.
    m.AddItem(cameraSelector_);
    // The label reads "Show help page" while pagesShown is empty or returns false, and the hide
    // label once it returns true; the press goes to togglePages and does nothing when that link is
    // empty.
    m.AddItem(Switch(ORVO_TEXT("Show help page"), ORVO_TEXT("Hide help page"), links_.pagesShown,
                     [this] { Call(links_.togglePages); }, ORVO_TEXT("help")));
    m.AddItem(controlScheme_);
    m.AddItem(inertiaChoice_);
    AddSubMenu(m, MenuTypes::FreeCameraSettings, ORVO_TEXT("Free camera settings..."), GetText(ORVO_TEXT("settings")));
    m.AddItem(compassAction_);
    AddSubMenu(m, MenuTypes::PluginSettings, ORVO_TEXT("Orvo settings..."), GetText(ORVO_TEXT("orvo")));
}

void OrvoOverlayMenus::BuildAttached(int32_t id)
{
    Menu& m = BeginMenu(CameraMenuName(id), ORVO_TEXT("MenuAttached"));
    m.AddItem(cameraSelector_);
    // The choice reads and writes the int that IntWord gives for param::kAttachedAim, as a
    // position 0 to 2; left and right wrap around the three options.
    m.AddItem(Choice(ORVO_TEXT("Aim"), {ORVO_TEXT("At the car"), ORVO_TEXT("Car's view"), ORVO_TEXT("Facing out")},
                     IntWord(param::kAttachedAim), ORVO_TEXT("aim")));
    AddSubMenu(m, MenuTypes::LensAndZoom, ORVO_TEXT("Lens and zoom..."), GetText(ORVO_TEXT("lens")));
    AddSubMenu(m, MenuTypes::AttachedOptions, ORVO_TEXT("Attached options..."), GetText(ORVO_TEXT("options")));
}

void OrvoOverlayMenus::BuildTrackside(int32_t id)
{
    Menu& m = BeginMenu(CameraMenuName(id), ORVO_TEXT("MenuTrackside"));
    m.AddItem(cameraSelector_);
    AddSubMenu(m, MenuTypes::LensAndZoom, ORVO_TEXT("Lens and zoom..."), GetText(ORVO_TEXT("lens")));
    // These two items are made from Settings members rather than from camera parameter words.
    m.AddItem(Setting(&Settings::sceneSpacing));
    m.AddItem(Setting(&Settings::sceneSideOffset));
    AddSubMenu(m, MenuTypes::AimPoint, ORVO_TEXT("Aim point..."), GetText(ORVO_TEXT("aimPoint")));
    m.AddItem(Action(ORVO_TEXT("Place new stands"), [this] { Call(links_.rebuildScenes); }, ORVO_TEXT("newStands")));
}

void OrvoOverlayMenus::BuildOrbit(int32_t id)
{
    Menu& m = BeginMenu(CameraMenuName(id), ORVO_TEXT("MenuOrbit"));
    m.AddItem(cameraSelector_);
    // Value items clamp to their range: the radius steps by 0.5 between 0 and 100 and shows one
    // decimal in metres, for example 12.5 m.
    m.AddItem(Value(ORVO_TEXT("Radius"), Word(param::kOrbitRadius), 0.5f, 0.0f, 100.0f, ORVO_TEXT("%.1f m"),
                    ORVO_TEXT("radius")));
    m.AddItem(Value(ORVO_TEXT("Height"), Word(param::kOrbitHeight), 0.2f, -10.0f, 50.0f, ORVO_TEXT("%.1f m"),
                    ORVO_TEXT("height")));
    // The circle time steps by whole seconds from 1 to 180, so it never reaches zero.
    m.AddItem(Value(ORVO_TEXT("Time for one circle"), Word(param::kOrbitPeriod), 1.0f, 1.0f, 180.0f,
                    ORVO_TEXT("%.0f s"), ORVO_TEXT("period")));
    m.AddItem(Choice(ORVO_TEXT("Circle around"), {ORVO_TEXT("The car"), ORVO_TEXT("Fixed point")},
                     IntWord(param::kOrbitCentreMode), ORVO_TEXT("centre")));
    // Sends 0 through currentModeAction, the same call that the car-relative menu's pin entry
    // makes.
    m.AddItem(Action(ORVO_TEXT("Fix the centre here"), [this] { Call(links_.currentModeAction, 0); },
                     ORVO_TEXT("fixCentre")));
    // Without this entry the smoothing switches and strengths could not be reached at all.
    AddSubMenu(m, MenuTypes::OrbitSmoothing, ORVO_TEXT("Orbit smoothing..."), GetText(ORVO_TEXT("smoothing")));
    AddSubMenu(m, MenuTypes::MoreOptions, ORVO_TEXT("More camera options..."), GetText(ORVO_TEXT("more")));
}

void OrvoOverlayMenus::BuildChase(int32_t id)
{
    Menu& m = BeginMenu(CameraMenuName(id), ORVO_TEXT("MenuChase"));
    m.AddItem(cameraSelector_);
    // Index 0 is behind and 1 is ahead, written to the kChaseLead word.
    m.AddItem(Choice(ORVO_TEXT("Follow from"), {ORVO_TEXT("Behind"), ORVO_TEXT("Ahead")}, IntWord(param::kChaseLead),
                     ORVO_TEXT("side")));
    m.AddItem(Value(ORVO_TEXT("Aim above the car"), Word(param::kChaseAimHeight), 0.01f, 0.2f, 5.0f,
                    ORVO_TEXT("%.2f m"), ORVO_TEXT("aimHeight")));
    // Word(param::kPositionOffset + 2) addresses the word two past the offset's start, so this
    // item edits only that single component.
    m.AddItem(Value(ORVO_TEXT("Camera higher by"), Word(param::kPositionOffset + 2), 0.05f, -1.0f, 10.0f,
                    ORVO_TEXT("%.2f m"), ORVO_TEXT("height")));
    m.AddItem(Value(ORVO_TEXT("Follow the car's pitch"), Word(param::kChasePitchFollow), 0.05f, 0.0f, 1.0f,
                    ORVO_TEXT("%.2f"), ORVO_TEXT("pitch")));
    AddSubMenu(m, MenuTypes::MoreOptions, ORVO_TEXT("More camera options..."), GetText(ORVO_TEXT("more")));
}

void OrvoOverlayMenus::BuildTransition(int32_t id)
{
    Menu& m = BeginMenu(CameraMenuName(id), ORVO_TEXT("MenuTransition"));
    m.AddItem(cameraSelector_);
    // Duration steps by 0.5 s from 0.5 to 50, so it can never be set to zero.
    m.AddItem(Value(ORVO_TEXT("Duration"), Word(param::kTransitionDuration), 0.5f, 0.5f, 50.0f, ORVO_TEXT("%.1f s"),
                    ORVO_TEXT("duration")));
    // Store and recall take 0 for the end view and 1 for the start view, as MenuLinks documents,
    // so each label must stay paired with its number.
    m.AddItem(Action(ORVO_TEXT("Keep as end view"), [this] { Call(links_.transitionStore, 0); },
                     ORVO_TEXT("storeEnd")));
    m.AddItem(Action(ORVO_TEXT("Keep as start view"), [this] { Call(links_.transitionStore, 1); },
                     ORVO_TEXT("storeStart")));
    m.AddItem(Action(ORVO_TEXT("Jump to end view"), [this] { Call(links_.transitionRecall, 0); },
                     ORVO_TEXT("recallEnd")));
    m.AddItem(Action(ORVO_TEXT("Jump to start view"), [this] { Call(links_.transitionRecall, 1); },
                     ORVO_TEXT("recallStart")));
    AddSubMenu(m, MenuTypes::TransitionOptions, ORVO_TEXT("Transition options..."), GetText(ORVO_TEXT("options")));
}

void OrvoOverlayMenus::BuildCarRelative(int32_t id)
{
    Menu& m = BeginMenu(CameraMenuName(id), ORVO_TEXT("MenuCarRelative"));
    m.AddItem(cameraSelector_);
    m.AddItem(Action(ORVO_TEXT("Pin view to the car"), [this] { Call(links_.currentModeAction, 0); },
                     ORVO_TEXT("pin")));
    // One format string serves the three strength items, each a share from 0 to 1 stepped by 0.05
    // and shown with two decimals.
    const char* share = ORVO_TEXT("%.2f");
    m.AddItem(Value(ORVO_TEXT("Keep level: tilt"), Word(param::kCarRelativeHold), 0.05f, 0.0f, 1.0f, share,
                    ORVO_TEXT("levelTilt")));
    // The three holds sit in consecutive words starting at param::kCarRelativeHold: tilt, then
    // roll, then heading.
    m.AddItem(Value(ORVO_TEXT("Keep level: roll"), Word(param::kCarRelativeHold + 1), 0.05f, 0.0f, 1.0f, share,
                    ORVO_TEXT("levelRoll")));
    m.AddItem(Value(ORVO_TEXT("Keep heading"), Word(param::kCarRelativeHold + 2), 0.05f, 0.0f, 1.0f, share,
                    ORVO_TEXT("keepHeading")));
    AddSubMenu(m, MenuTypes::MoreOptions, ORVO_TEXT("More camera options..."), GetText(ORVO_TEXT("more")));
}

void OrvoOverlayMenus::BuildLookAhead(int32_t id)
{
    Menu& m = BeginMenu(CameraMenuName(id), ORVO_TEXT("MenuLookAhead"));
    m.AddItem(cameraSelector_);
    AddSubMenu(m, MenuTypes::LookTarget, ORVO_TEXT("Look target..."), GetText(ORVO_TEXT("target")));
    m.AddItem(Value(ORVO_TEXT("Look ahead by"), Word(param::kLookAheadTime), 0.1f, 0.2f, 10.0f, ORVO_TEXT("%.1f s"),
                    ORVO_TEXT("time")));
    AddSubMenu(m, MenuTypes::Shake, ORVO_TEXT("Camera shake..."), GetText(ORVO_TEXT("shake")));
    AddSubMenu(m, MenuTypes::Offsets, ORVO_TEXT("Offsets..."), GetText(ORVO_TEXT("offsets")));
}

void OrvoOverlayMenus::BuildPath(int32_t id)
{
    Menu& m = BeginMenu(CameraMenuName(id), ORVO_TEXT("MenuPath"));
    m.AddItem(cameraSelector_);
    // The label follows links_.recording, and the press checks it again when it runs, so this one
    // entry either starts or finishes recording; with an empty recording link it always starts.
    m.AddItem(Switch(ORVO_TEXT("Start recording"), ORVO_TEXT("Finish recording"), links_.recording,
                     [this] {
                         if (links_.recording && links_.recording())
                             Call(links_.finishRecording);
                         else
                             Call(links_.startRecording);
                     },
                     ORVO_TEXT("record")));
    // These toggles go through FlagRef's int32_t form, so each flip writes the whole four-byte
    // word and nothing beside it.
    m.AddItem(Toggle(ORVO_TEXT("Re-record angles only"), IntWord(param::kPathAnglesOnly), ORVO_TEXT("anglesOnly")));
    m.AddItem(Toggle(ORVO_TEXT("Keep the car in view"), IntWord(param::kPathLookAt), ORVO_TEXT("lookAt")));
    m.AddItem(Toggle(ORVO_TEXT("Play back the lens"), IntWord(param::kPathKeepFov), ORVO_TEXT("recordedLens")));
    AddSubMenu(m, MenuTypes::PathOptions, ORVO_TEXT("Path options..."), GetText(ORVO_TEXT("options")));
    // Read-only rows showing the distances behind links_; they are greyed and skipped by up/down.
    m.AddItem(CreateValueItemR(ORVO_TEXT("Path starts at"), links_.pathFirstDistance, ORVO_TEXT("%.0f m")));
    m.AddItem(CreateValueItemR(ORVO_TEXT("Path ends at"), links_.pathLastDistance, ORVO_TEXT("%.0f m")));
}

MenuItem OrvoOverlayMenus::ShotAction(const char* label, ShotCommand command, const char* key)
{
    // The command is captured by value and sent as its integer through shotCommand, so each item
    // keeps its own command.
    return Action(label, [this, command] { Call(links_.shotCommand, static_cast<int32_t>(command)); }, key);
}

void OrvoOverlayMenus::BuildShot(int32_t id)
{
    Menu& m = BeginMenu(CameraMenuName(id), ORVO_TEXT("MenuShot"));
    m.AddItem(cameraSelector_);
    // Without shot values the four read-outs get null pointers instead of addresses into an object
    // that is not there.
    ShotMenuValues* shown = links_.shotMenu;
    m.AddItem(CreateValueItemR(ORVO_TEXT("Shot"), shown ? &shown->shotNumber : nullptr, ORVO_TEXT("%.0f")));
    m.AddItem(CreateValueItemR(ORVO_TEXT("Keys"), shown ? &shown->keyCount : nullptr, ORVO_TEXT("%.0f")));
    m.AddItem(CreateValueItemR(ORVO_TEXT("Current key"), shown ? &shown->keyNumber : nullptr, ORVO_TEXT("%.0f")));
    // The counters show no decimals, while the key's moment shows one, in seconds.
    m.AddItem(CreateValueItemR(ORVO_TEXT("Its moment"), shown ? &shown->keyTime : nullptr, ORVO_TEXT("%.1f s")));
    m.AddItem(ShotAction(ORVO_TEXT("Place a key here"), ShotCommand::AddKey, ORVO_TEXT("add")));
    m.AddItem(ShotAction(ORVO_TEXT("Previous key"), ShotCommand::PreviousKey, ORVO_TEXT("previous")));
    m.AddItem(ShotAction(ORVO_TEXT("Next key"), ShotCommand::NextKey, ORVO_TEXT("next")));
    m.AddItem(ShotAction(ORVO_TEXT("Play the shot"), ShotCommand::Play, ORVO_TEXT("play")));
    m.AddItem(ShotAction(ORVO_TEXT("Preview the shot"), ShotCommand::Preview, ORVO_TEXT("preview")));
    AddSubMenu(m, MenuTypes::ShotOptions, ORVO_TEXT("Shot options..."), GetText(ORVO_TEXT("options")));
}

}  // namespace orvo
