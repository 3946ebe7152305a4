// The start-up check of the production wiring: every operation a key, menu item, page, the
// tour or the camera engine can reach is named here, and one left unconnected gets a log line.
// A slot added to one of these tables without a line here fails to compile (the size checks)
// or, for the menus and the tour, shows up in the unit test that runs the real start-up.
#include <functional>
#include <type_traits>

#include "host/orvo_core.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// Counts and logs the unconnected slots of one named group. Each Expect chooses a Connected
// overload by the slot's type, and a miss adds one to the group's count.
class SlotCheck {
public:
    explicit SlotCheck(const char* group) : group_(group) {}

    template <class Slot>
    void Expect(const char* name, const Slot& slot)
    {
        // Connected slots stay silent; each missing one leaves one log line tagged with the group
        // and the slot's name.
        if (Connected(slot)) return;
        LogWrite(ORVO_TEXT("Not connected at start-up: %s %s"), group_, name);
        ++missing_;
    }

    [[nodiscard]] int Missing() const { return missing_; }

private:
    // A std::function counts as connected when it holds a target.
    template <class Signature>
    static bool Connected(const std::function<Signature>& f) { return static_cast<bool>(f); }
    // A raw pointer counts as connected when it is not null.
    template <class T>
    static bool Connected(T* pointer) { return pointer != nullptr; }
    // A bool is a result already worked out, such as Overridden or a pointer comparison, and is
    // taken as it is.
    static bool Connected(bool overridden) { return overridden; }

    const char* group_;
    int missing_ = 0;
};

// A camera-engine request OrvoCameraEvents leaves to the do-nothing default is not connected.
template <class Own, class Default>
constexpr bool Overridden(Own, Default)
{
    // An override declared in OrvoCameraEvents gives &OrvoCameraEvents::name the class type
    // OrvoCameraEvents. An inherited member keeps CameraEngineEvents as its class type, so equal
    // types mean that no override exists.
    return !std::is_same_v<Own, Default>;
}

// The stringified field is both the name that is logged and the member that is checked, so the two
// always match.
#define ORVO_SLOT(check, owner, field) check.Expect(ORVO_TEXT(#field), (owner).field)
// Each event name is checked by comparing the two member-pointer types, without calling the event.
#define ORVO_EVENT(check, name) \
    check.Expect(ORVO_TEXT(#name), Overridden(&OrvoCameraEvents::name, &CameraEngineEvents::name))

// Counts the hooks by size, which assumes that every member is a std::function<void()>; adding one
// changes the size and stops the build.
static_assert(sizeof(DemonstrationHooks) == 6 * sizeof(std::function<void()>),
              "a demonstration hook was added: name it in CheckWiring");
static_assert(sizeof(FrontEndHooks) == 4 * sizeof(std::function<void()>),
              "a front-end page hook was added: name it in CheckWiring");

// Returns how many hotkey slots are unconnected; zero means all of them are set.
int CheckHotkeyActions(const HotkeyActions& a)
{
    SlotCheck check(ORVO_TEXT("hotkey action"));
    // Every operation but None, which is nothing on purpose.
    for (size_t i = 1; i < kOperationCount; ++i) {
        const auto operation = static_cast<Operation>(i);
        // OperationName supplies the name that appears in the log line.
        check.Expect(OperationName(operation), a.At(operation));
    }
    ORVO_SLOT(check, a, isFreeCameraCurrent);
    ORVO_SLOT(check, a, loadHotkeyFile);
    return check.Missing();
}

int CheckPageAndDemonstration(const FrontEndHooks& page, const DemonstrationHooks& demo)
{
    SlotCheck pageCheck(ORVO_TEXT("front-end page hook"));
    ORVO_SLOT(pageCheck, page, opened);
    ORVO_SLOT(pageCheck, page, closed);
    ORVO_SLOT(pageCheck, page, demoShowsFirstScene);
    ORVO_SLOT(pageCheck, page, schemeRestored);
    SlotCheck demoCheck(ORVO_TEXT("demonstration hook"));
    ORVO_SLOT(demoCheck, demo, pageShown);
    ORVO_SLOT(demoCheck, demo, setRowsVisible);
    ORVO_SLOT(demoCheck, demo, setActive);
    ORVO_SLOT(demoCheck, demo, showFreeCamera);
    ORVO_SLOT(demoCheck, demo, selectHostCamera);
    ORVO_SLOT(demoCheck, demo, liveView);
    // The two groups log under their own names, but their counts are summed.
    return pageCheck.Missing() + demoCheck.Missing();
}

int CheckCameraEvents(const CameraEngine& camera, const OrvoCameraEvents& events)
{
    SlotCheck check(ORVO_TEXT("camera engine request"));
    // The engine must hold the address of this exact events object; the comparison goes to the
    // bool overload.
    check.Expect(ORVO_TEXT("events"), camera.events == &events);
    ORVO_EVENT(check, ShowNotification);
    ORVO_EVENT(check, OverlayMenuOpen);
    ORVO_EVENT(check, ShowCameraMenu);
    ORVO_EVENT(check, StopSoundCue);
    ORVO_EVENT(check, AdvanceSoundCue);
    ORVO_EVENT(check, SetCompassVisible);
    ORVO_EVENT(check, RestartReadout);
    ORVO_EVENT(check, ShowCameraElements);
    ORVO_EVENT(check, ClearTransientOverlay);
    ORVO_EVENT(check, ClearCompassAndTimers);
    ORVO_EVENT(check, ToggleCompanionElement);
    ORVO_EVENT(check, StartTutorialInstead);
    ORVO_EVENT(check, DemonstrationRunning);
    ORVO_EVENT(check, SyncInputButtons);
    ORVO_EVENT(check, HandBackKeyText);
    return check.Missing();
}

// Checked only when the overlay's menu tree exists, as CheckWiring decides.
int CheckMenuLinks(const MenuLinks& l)
{
    SlotCheck check(ORVO_TEXT("menu link"));
    ORVO_SLOT(check, l, params);
    ORVO_SLOT(check, l, settings);
    ORVO_SLOT(check, l, hotkeys);
    ORVO_SLOT(check, l, cameraPosition);
    ORVO_SLOT(check, l, activateSelectedCamera);
    ORVO_SLOT(check, l, saveSettings);
    ORVO_SLOT(check, l, restoreFactorySettings);
    ORVO_SLOT(check, l, restartTutorial);
    ORVO_SLOT(check, l, controlSchemeChanged);
    ORVO_SLOT(check, l, inertiaChanged);
    ORVO_SLOT(check, l, placeFreeCamera);
    ORVO_SLOT(check, l, savePreset);
    ORVO_SLOT(check, l, applyPreset);
    ORVO_SLOT(check, l, togglePages);
    ORVO_SLOT(check, l, pagesShown);
    ORVO_SLOT(check, l, toggleCompass);
    ORVO_SLOT(check, l, compassShown);
    ORVO_SLOT(check, l, hostOptionByte);
    ORVO_SLOT(check, l, hostOptionWord);
    ORVO_SLOT(check, l, toggleSound);
    ORVO_SLOT(check, l, soundPlaying);
    ORVO_SLOT(check, l, selectSoundCue);
    ORVO_SLOT(check, l, soundCue);
    ORVO_SLOT(check, l, currentModeAction);
    ORVO_SLOT(check, l, transitionStore);
    ORVO_SLOT(check, l, transitionRecall);
    ORVO_SLOT(check, l, rebuildScenes);
    ORVO_SLOT(check, l, recording);
    ORVO_SLOT(check, l, startRecording);
    ORVO_SLOT(check, l, finishRecording);
    ORVO_SLOT(check, l, clearPath);
    ORVO_SLOT(check, l, pathSmoothingChanged);
    ORVO_SLOT(check, l, pathFirstDistance);
    ORVO_SLOT(check, l, pathLastDistance);
    ORVO_SLOT(check, l, camera);
    return check.Missing();
}

// Covers the two help page links.
int CheckPages(const PagesLinks& pages)
{
    SlotCheck check(ORVO_TEXT("help page link"));
    ORVO_SLOT(check, pages, freeCamMode);
    ORVO_SLOT(check, pages, hotkeys);
    return check.Missing();
}

// Checks the links that the tutorial hands out through Links().
int CheckTour(const TutorialLinks& tour)
{
    SlotCheck check(ORVO_TEXT("tour link"));
    ORVO_SLOT(check, tour, hotkeys);
    ORVO_SLOT(check, tour, tutorialDone);
    ORVO_SLOT(check, tour, gameMode);
    ORVO_SLOT(check, tour, cameraSystemOn);
    ORVO_SLOT(check, tour, toggleCameraSystem);
    ORVO_SLOT(check, tour, setHotkeyContext);
    ORVO_SLOT(check, tour, hideOverlayMenus);
    ORVO_SLOT(check, tour, showOverlayMenus);
    ORVO_SLOT(check, tour, saveSettings);
    ORVO_SLOT(check, tour, startCameras);
    ORVO_SLOT(check, tour, setFramingTimer);
    ORVO_SLOT(check, tour, now);
    ORVO_SLOT(check, tour, showCompass);
    return check.Missing();
}

#undef ORVO_EVENT
#undef ORVO_SLOT

}  // namespace

// Sums the missing slots over every group, so zero means all are connected. RunStartup discards
// the total, which leaves the log lines as the visible result.
int OrvoCore::CheckWiring() const
{
    int missing = CheckHotkeyActions(hotkeyActions) + CheckPageAndDemonstration(frontEndPage.hooks, demonstration.hooks) +
                  CheckCameraEvents(camera, cameraEvents) + CheckTour(tutorial.Links());
    // Without the host's device there are no menus or pages; that is logged where it happens.
    if (overlay.tree) missing += CheckMenuLinks(overlay.tree->Links());
    // The pages are checked separately from the tree, so either group can be counted without the
    // other.
    if (overlay.pages) missing += CheckPages(overlay.pages->Links());
    return missing;
}

}  // namespace orvo
