// The menu tree as start-up builds it: every menu's items and entries, every editable item on
// its word with its range, step and scale, back navigation, camera switches and panels.
#include <cmath>
#include <cstring>
#include <algorithm>
#include <set>
#include <variant>

#include "text_draws.h"
#include "input/command_ids.h"
#include "input/hotkey_text.h"
#include "menu_tree_fixture.h"
#include "overlay/camera_id_map.h"
#include "overlay/menu_types.h"

namespace orvo {
namespace {

using test::MenuTreeTest;

// Pins Fnv1aOfId to fixed hashes for zero, small ids, the negative id -1 and an id whose four
// bytes all differ, so a change in how the id's bytes are fed to the hash shows up in at least one
// row.
TEST(CameraIdMap, HashesTheIdsFourBytesWithFnv1a)
{
    const struct {
        int32_t id;
        uint32_t hash;
    } cases[] = {{0, 0x4b95f515u}, {1, 0xfb69b604u}, {8, 0xccf7ed9du}, {-1, 0xe3160fb1u}, {0x01020304, 0x9b35d555u}};
    for (const auto& c : cases) EXPECT_EQ(Fnv1aOfId(c.id), c.hash) << c.id;
}

// Every value below kMenuTypeCount must have a non-empty name, and the set of names must hold as
// many as the count, so no two kinds share one; kMenuTypeCount itself and a value far past it must
// both give an empty string.
TEST(MenuTypesNames, EachKindHasItsOwnNameAndLaterValuesNone)
{
    std::set<std::string> names;
    for (uint32_t type = 0; type < kMenuTypeCount; ++type) {
        const std::string name = MenuName(static_cast<MenuTypes>(type));
        EXPECT_FALSE(name.empty()) << type;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), kMenuTypeCount);
    EXPECT_EQ(MenuName(static_cast<MenuTypes>(kMenuTypeCount)), "");
    EXPECT_EQ(MenuName(static_cast<MenuTypes>(1000)), "");
}

// A menu of the tree: a kind of sub-menu, or the menu of a camera id.
struct MenuKey {
    // When true, n is a camera id; when false, n is a MenuTypes value stored as int32_t.
    bool camera;
    int32_t n;
};
// Sub and Cam only tag the number; the name is looked up later, through NameOf, once the tree
// exists.
constexpr MenuKey Sub(MenuTypes t) { return {false, static_cast<int32_t>(t)}; }
constexpr MenuKey Cam(int32_t id) { return {true, id}; }

// Camera menus take their name from the tree and sub-menus from MenuName, so both kinds can be
// found with the same Find call.
std::string NameOf(OrvoOverlayMenus& tree, MenuKey key)
{
    return key.camera ? tree.CameraMenuName(key.n) : MenuName(static_cast<MenuTypes>(key.n));
}

// An entry is an action whose label ends in "..." with at least one character before it, so a
// label that is only "..." counts as a plain action.
bool IsEntry(const MenuItem& item)
{
    return item.kind == ItemKind::Action && item.label.size() > 3 && item.label.ends_with("...");
}

// A = action, E = entry to a sub-menu, V = value, R = read-only value, T = toggle, C = choice,
// B = the sub-menu's Back.
std::string Signature(const Menu& menu)
{
    std::string s;
    for (const MenuItem& item : menu.items) {
        switch (item.kind) {
        // Back is decided by the item's name before the label is checked, so the sub-menu's Back
        // is 'B' whatever it shows; a Value item that is not enabled is 'R'. For example the Shake
        // menu reads "TVVCVB": a toggle, two values, a choice, a value and Back.
        case ItemKind::Action: s += item.name == "Back" ? 'B' : IsEntry(item) ? 'E' : 'A'; break;
        case ItemKind::Value: s += item.enabled ? 'V' : 'R'; break;
        case ItemKind::Toggle: s += 'T'; break;
        case ItemKind::Choice: s += 'C'; break;
        }
    }
    return s;
}

// For each menu in the table the item kinds must match the signature letter for letter, and
// pressing its entries in item order must open exactly the listed menus in that same order.
TEST_F(MenuTreeTest, EveryMenuHasItsItemsInOrderAndItsEntriesOpenTheirMenus)
{
    using M = MenuTypes;
    const struct {
        MenuKey menu;
        std::string signature;
        std::vector<M> entries;
    } cases[] = {
        {Sub(M::TransitionOptions), "TTTTTB", {}},
        {Sub(M::OrbitSmoothing), "TTTTTEB", {M::FollowerStrengths}},
        {Sub(M::Shake), "TVVCVB", {}},
        {Sub(M::Offsets), "VVVVVVB", {}},
        {Sub(M::MoreOptions), "EEEB", {M::Offsets, M::GameOptionsAndSound, M::Shake}},
        {Sub(M::FollowerStrengths), "VVVVVVVVVVVVB", {}},
        {Sub(M::FreeCameraSettings), "TEEEEEB", {M::Placement, M::Mouse, M::FlyingSpeeds, M::MouseWheel, M::Gamepad}},
        {Sub(M::FlyingControls), "CCEEEEB", {M::Mouse, M::MouseWheel, M::FlyingSpeeds, M::Gamepad}},
        {Sub(M::PluginSettings), "AAVTAB", {}},
        {Sub(M::LensAndZoom), "CCVVVB", {}},
        {Sub(M::PathOptions), "EEEEEEAAB",
         {M::PathSmoothing, M::PathBanking, M::MoreOptions, M::LensAndZoom, M::FlyingControls, M::Placement}},
        {Sub(M::MouseWheel), "VVB", {}},
        {Sub(M::Gamepad), "CTVVVVVTB", {}},
        {Sub(M::FlyingSpeeds), "VVVVVTTB", {}},
        {Sub(M::Mouse), "VVVVVTTB", {}},
        {Sub(M::Placement), "CAAAAVB", {}},
        {Sub(M::GameOptionsAndSound), "CCACB", {}},
        {Sub(M::AttachedOptions), "ETEEB", {M::AimPoint, M::Placement, M::MoreOptions}},
        {Sub(M::PathSmoothing), "CCCB", {}},
        {Sub(M::AimPoint), "VVVB", {}},
        {Sub(M::LookTarget), "VVVB", {}},
        {Sub(M::PathBanking), "TVVVVB", {}},
        {Cam(0), "CACCEAE", {M::FreeCameraSettings, M::PluginSettings}},
        {Cam(1), "CCEE", {M::LensAndZoom, M::AttachedOptions}},
        {Cam(2), "CEVVEA", {M::LensAndZoom, M::AimPoint}},
        {Cam(3), "CVVVCAEE", {M::OrbitSmoothing, M::MoreOptions}},
        {Cam(4), "CCVVVE", {M::MoreOptions}},
        {Cam(5), "CVAAAAE", {M::TransitionOptions}},
        {Cam(6), "CAVVVE", {M::MoreOptions}},
        {Cam(7), "CEVEE", {M::LookTarget, M::Shake, M::Offsets}},
        {Cam(8), "CATTTERR", {M::PathOptions}},
    };
    Menus().SetVisible(true);
    for (const auto& c : cases) {
        const std::string name = NameOf(Tree(), c.menu);
        Menu* menu = Menus().Find(name);
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(Signature(*menu), c.signature) << name;
        std::vector<MenuTypes> opened;
        for (const MenuItem& item : menu->items) {
            if (!IsEntry(item)) continue;
            // A press leaves the sub-menu open, so the menu under test is switched back in before
            // each entry is pressed.
            Menus().SwitchToMenu(name);
            Press(item.label);
            // The opened menu is matched against every kind's name; a press that opens no sub-menu
            // adds nothing, which leaves opened shorter than the expected list.
            for (uint32_t t = 0; t < kMenuTypeCount; ++t)
                if (Current() == MenuName(static_cast<MenuTypes>(t))) opened.push_back(static_cast<MenuTypes>(t));
        }
        EXPECT_EQ(opened, c.entries) << name;
    }
    // Every camera menu opens with the one camera selector.
    for (int32_t id = 0; id < 10; ++id) {
        // All ten camera menus, ids 0 to 9, must lead with an item whose choice index is the
        // camera's currentPosition and which offers ten choices.
        const MenuItem& first = CameraMenu(id).items.front();
        EXPECT_EQ(first.choiceIndex, &core.camera.currentPosition) << id;
        EXPECT_EQ(first.choices.size(), 10u);
    }
    EXPECT_EQ(Menus().Menus().size(), 33u) << "23 sub-menus and 10 camera menus";
}

// What an editable item changes: a word of the live camera parameters or a live setting.
using Target = std::variant<int, float*, uint8_t*, int32_t*>;

// One row of the table: the menu, the item kind and the target it must edit. The defaults suit
// toggles and choices, which never read the range; scale turns the stored number into the shown
// one, so stored = shown / scale.
struct Edit {
    MenuKey menu;
    ItemKind kind;
    Target target;
    float minimum = 0.0f, maximum = 0.0f, step = 0.0f, scale = 1.0f;
};

// Degrees per radian: an item with this scale stores radians and shows degrees; the Offsets rows
// with -kDeg also show the stored angle with its sign reversed.
constexpr float kDeg = 57.29578f;

// Each row is looked up by kind and target in its menu; a Value's bounds, step and scale are
// compared, then right and left presses are made and the test checks that nothing but the target
// changed. An int target is an index into the camera parameter words, a pointer is a field of the
// live settings.
TEST_F(MenuTreeTest, EveryEditableItemEditsItsOwnWordWithItsRangeStepAndScale)
{
    using M = MenuTypes;
    using K = ItemKind;
    Settings& s = LiveSettings();
    const std::vector<Edit> edits = {
        {Sub(M::TransitionOptions), K::Toggle, 6}, {Sub(M::TransitionOptions), K::Toggle, 7},
        {Sub(M::TransitionOptions), K::Toggle, 8}, {Sub(M::TransitionOptions), K::Toggle, 14},
        {Sub(M::TransitionOptions), K::Toggle, 9},
        {Sub(M::OrbitSmoothing), K::Toggle, 81}, {Sub(M::OrbitSmoothing), K::Toggle, 82},
        {Sub(M::OrbitSmoothing), K::Toggle, 84}, {Sub(M::OrbitSmoothing), K::Toggle, 85},
        {Sub(M::OrbitSmoothing), K::Toggle, 105},
        {Sub(M::Shake), K::Toggle, 87},
        {Sub(M::Shake), K::Value, 88, 0, 10, 0.05f, kDeg},
        {Sub(M::Shake), K::Value, 89, 0, 20, 0.2f},
        {Sub(M::Shake), K::Choice, 93},
        {Sub(M::Shake), K::Value, 90, 0, 20, 0.2f},
        {Sub(M::Offsets), K::Value, 15, -180, 180, 0.5f, -kDeg},
        {Sub(M::Offsets), K::Value, 16, -180, 180, 0.5f, -kDeg},
        {Sub(M::Offsets), K::Value, 17, -180, 180, 1.0f, kDeg},
        {Sub(M::Offsets), K::Value, 18, -100, 100, 0.1f}, {Sub(M::Offsets), K::Value, 19, -100, 100, 0.1f},
        {Sub(M::Offsets), K::Value, 20, -100, 100, 0.1f},
        {Sub(M::FollowerStrengths), K::Value, 21, 0, 500, 1}, {Sub(M::FollowerStrengths), K::Value, 23, 0, 500, 1},
        {Sub(M::FollowerStrengths), K::Value, 25, 0, 500, 1}, {Sub(M::FollowerStrengths), K::Value, 31, 0, 500, 1},
        {Sub(M::FollowerStrengths), K::Value, 33, 0, 500, 1}, {Sub(M::FollowerStrengths), K::Value, 35, 0, 500, 1},
        {Sub(M::FollowerStrengths), K::Value, 41, 0, 500, 1}, {Sub(M::FollowerStrengths), K::Value, 43, 0, 500, 1},
        {Sub(M::FollowerStrengths), K::Value, 45, 0, 500, 1}, {Sub(M::FollowerStrengths), K::Value, 51, 0, 500, 1},
        {Sub(M::FollowerStrengths), K::Value, 53, 0, 500, 1}, {Sub(M::FollowerStrengths), K::Value, 55, 0, 500, 1},
        {Sub(M::FreeCameraSettings), K::Toggle, &s.keepFreeCameraView},
        {Sub(M::FlyingControls), K::Choice, &s.freeCamMode}, {Sub(M::FlyingControls), K::Choice, &s.freeCamInertia},
        {Sub(M::PluginSettings), K::Value, &s.globalFieldOfView, 10, 145, 0.5f},
        {Sub(M::PluginSettings), K::Toggle, &s.logHotkeys},
        {Sub(M::LensAndZoom), K::Choice, 128}, {Sub(M::LensAndZoom), K::Choice, 4},
        {Sub(M::LensAndZoom), K::Value, 2, 0.5f, 25, 0.5f}, {Sub(M::LensAndZoom), K::Value, 0, 0.5f, 90, 0.5f},
        {Sub(M::LensAndZoom), K::Value, 1, 0.5f, 180, 0.5f},
        {Sub(M::MouseWheel), K::Value, &s.wheelStepSlow, 0.001f, 1, 0.001f},
        {Sub(M::MouseWheel), K::Value, &s.wheelStepFast, 0.01f, 1, 0.01f},
        {Sub(M::Gamepad), K::Choice, &s.gamepadIndex}, {Sub(M::Gamepad), K::Toggle, &s.gamepadMenuKeys},
        {Sub(M::Gamepad), K::Value, &s.gamepadDeadZone, 0, 1, 0.01f},
        {Sub(M::Gamepad), K::Value, &s.gamepadTriggerAccel, 0.05f, 1, 0.05f},
        {Sub(M::Gamepad), K::Value, &s.gamepadFovStep, 0.05f, 1, 0.05f},
        {Sub(M::Gamepad), K::Value, &s.gamepadLookSpeed, 0.2f, 20, 0.05f},
        {Sub(M::Gamepad), K::Value, &s.gamepadLookSmoothing, 0.02f, 4, 0.02f},
        {Sub(M::Gamepad), K::Toggle, &s.gamepadSmoothLook},
        {Sub(M::FlyingSpeeds), K::Value, &s.inertiaForwardAccel, 0.01f, 1, 0.01f},
        {Sub(M::FlyingSpeeds), K::Value, &s.inertiaLateralAccel, 0.01f, 1, 0.01f},
        {Sub(M::FlyingSpeeds), K::Value, &s.freeCamAxisAccel, 0.01f, 1, 0.01f},
        {Sub(M::FlyingSpeeds), K::Value, &s.freeCamLateralSpeed, s.freeCamMinSpeed, s.freeCamSpeedLimit, 1},
        {Sub(M::FlyingSpeeds), K::Value, &s.freeCamVerticalSpeed, s.freeCamMinSpeed, s.freeCamSpeedLimit, 1},
        {Sub(M::FlyingSpeeds), K::Toggle, &s.inertiaLateral}, {Sub(M::FlyingSpeeds), K::Toggle, &s.inertiaVertical},
        // The settings file's lower bound, which stored files rely on.
        {Sub(M::Mouse), K::Value, &s.mouseSensitivity, 0.001f, 4, 0.05f},
        {Sub(M::Mouse), K::Value, &s.mouseAcceleration, 0.05f, 1, 0.05f},
        {Sub(M::Mouse), K::Value, &s.mouseSmoothing, 0.5f, 20, 0.5f},
        {Sub(M::Mouse), K::Value, &s.wheelZoomStep, 0.001f, 0.1f, 0.001f},
        {Sub(M::Mouse), K::Value, &s.fovZoomSmoothing, 0.1f, 10, 0.1f},
        {Sub(M::Mouse), K::Toggle, &s.mouseInvertY}, {Sub(M::Mouse), K::Toggle, &s.mousePanInvert},
        {Sub(M::Placement), K::Value, &s.freeCamPlaceAhead, 0, 500, 10},
        {Sub(M::GameOptionsAndSound), K::Choice, 101}, {Sub(M::GameOptionsAndSound), K::Choice, 102},
        {Sub(M::AttachedOptions), K::Toggle, &s.keepAttachedView},
        {Sub(M::PathSmoothing), K::Choice, 107}, {Sub(M::PathSmoothing), K::Choice, 108},
        {Sub(M::PathSmoothing), K::Choice, 109},
        {Sub(M::AimPoint), K::Value, 125, -5, 5, 0.05f}, {Sub(M::AimPoint), K::Value, 126, -5, 5, 0.05f},
        {Sub(M::AimPoint), K::Value, 127, -5, 5, 0.05f},
        {Sub(M::LookTarget), K::Value, 98, -2.5f, 2.5f, 0.01f}, {Sub(M::LookTarget), K::Value, 99, -2.5f, 2.5f, 0.01f},
        {Sub(M::LookTarget), K::Value, 100, -2.5f, 2.5f, 0.01f},
        {Sub(M::PathBanking), K::Toggle, &s.pathBanking},
        {Sub(M::PathBanking), K::Value, &s.pathBankGain, 0, 5, 0.1f},
        {Sub(M::PathBanking), K::Value, &s.pathBankSmoothing, 0.5f, 25, 0.5f},
        {Sub(M::PathBanking), K::Value, &s.pathBankLimit, -90, 90, 0.5f, kDeg},
        {Sub(M::PathBanking), K::Value, &s.pathPitchOffset, -90, 90, 0.25f, kDeg},
        {Cam(0), K::Choice, &s.freeCamMode}, {Cam(0), K::Choice, &s.freeCamInertia},
        {Cam(1), K::Choice, 122},
        {Cam(2), K::Value, &s.sceneSpacing, 10, 2000, 10}, {Cam(2), K::Value, &s.sceneSideOffset, 0, 5, 0.5f},
        {Cam(3), K::Value, 117, 0, 100, 0.5f}, {Cam(3), K::Value, 116, -10, 50, 0.2f},
        {Cam(3), K::Value, 115, 1, 180, 1}, {Cam(3), K::Choice, 121},
        {Cam(4), K::Choice, 129}, {Cam(4), K::Value, 136, 0.2f, 5, 0.01f}, {Cam(4), K::Value, 20, -1, 10, 0.05f},
        {Cam(4), K::Value, 137, 0, 1, 0.05f},
        {Cam(5), K::Value, 10, 0.5f, 50, 0.5f},
        {Cam(6), K::Value, 94, 0, 1, 0.05f}, {Cam(6), K::Value, 95, 0, 1, 0.05f}, {Cam(6), K::Value, 96, 0, 1, 0.05f},
        {Cam(7), K::Value, 97, 0.2f, 10, 0.1f},
        {Cam(8), K::Toggle, 114}, {Cam(8), K::Toggle, 110}, {Cam(8), K::Toggle, 113},
    };

    CameraParams& params = core.camera.params;
    // Turns a table target into the address an item should hold: an int picks that element of
    // params.words, and the visit hands any pointer back as it is; its nullptr branch only exists
    // for the int case, which the first line already returned.
    const auto address = [&](const Target& t) -> void* {
        if (const int* word = std::get_if<int>(&t)) return &params.words[static_cast<size_t>(*word)];
        return std::visit([](auto p) -> void* {
            if constexpr (std::is_pointer_v<decltype(p)>)
                return p;
            else
                return nullptr;
        }, t);
    };
    // Each kind keeps its target in its own field; an action has none, so it never matches a row
    // of the table.
    const auto itemTarget = [](const MenuItem& item) -> const void* {
        switch (item.kind) {
        case ItemKind::Value: return item.value;
        case ItemKind::Choice: return item.choiceIndex;
        case ItemKind::Toggle: return item.toggleTarget.Address();
        case ItemKind::Action: return nullptr;
        }
        return nullptr;
    };

    Menus().SetVisible(true);
    // Keyed by menu name and address, so a setting edited from two menus, such as freeCamMode
    // under Flying controls and under camera 0, counts once for each menu, while a repeated row
    // counts once.
    std::set<std::pair<std::string, const void*>> covered;
    for (const Edit& e : edits) {
        const std::string name = NameOf(Tree(), e.menu);
        Menu& menu = *Menus().Find(name);
        void* target = address(e.target);
        const auto found = std::find_if(menu.items.begin(), menu.items.end(), [&](const MenuItem& item) {
            return item.kind == e.kind && itemTarget(item) == target;
        });
        ASSERT_NE(found, menu.items.end()) << name << ": no item on its target";
        covered.insert({name, target});
        MenuItem& item = *found;
        Menus().SwitchToMenu(name);
        // The item is selected by its index in the menu, which is what NavigateRight and
        // NavigateLeft act on.
        menu.selected = static_cast<uint32_t>(found - menu.items.begin());

        const CameraParams paramsBefore = params;
        const Settings settingsBefore = s;
        // The bytes that may change: one for a uint8_t setting, four for a camera word, a float or
        // an int32_t.
        const size_t width = std::holds_alternative<uint8_t*>(e.target) ? 1 : 4;
        fake::AdvanceTime(1000);  // a fresh press, not a held key
        if (e.kind == ItemKind::Value) {
            EXPECT_FLOAT_EQ(item.minimum, e.minimum) << name << " " << item.label;
            EXPECT_FLOAT_EQ(item.maximum, e.maximum) << name << " " << item.label;
            EXPECT_FLOAT_EQ(item.step, e.step) << name << " " << item.label;
            EXPECT_FLOAT_EQ(item.displayScale, e.scale) << name << " " << item.label;
            float& stored = *static_cast<float*>(target);
            // Starting one step above the minimum keeps a right press inside the range. Example:
            // Shake word 89, with range 0 to 20, step 0.2 and scale 1, is set to 0.2; right must
            // make it 0.4, the minimum plus two steps. Rows with a degree scale are compared on
            // stored × scale.
            stored = (e.minimum + e.step) / e.scale;
            Menus().NavigateRight();
            EXPECT_NEAR(stored * e.scale, e.minimum + 2 * e.step, 1e-3f * e.step) << name << " " << item.label;
            // From the maximum a right press must stay at the maximum, and from the minimum a left
            // press must stay at the minimum; the tolerance grows with the bound and keeps a small
            // floor for bounds of zero.
            stored = e.maximum / e.scale;
            Menus().NavigateRight();
            EXPECT_NEAR(stored * e.scale, e.maximum, 1e-4f * std::fabs(e.maximum) + 1e-6f) << "clamped at the top";
            stored = e.minimum / e.scale;
            Menus().NavigateLeft();
            EXPECT_NEAR(stored * e.scale, e.minimum, 1e-4f * std::fabs(e.minimum) + 1e-6f) << "clamped at the bottom";
        } else {
            // Toggles and choices are only required to change some byte of their target, not to
            // reach a given value.
            uint8_t before[4] = {};
            std::memcpy(before, target, width);
            Menus().NavigateRight();
            EXPECT_NE(std::memcmp(before, target, width), 0) << name << " " << item.label << " did not change";
        }
        // Nothing but the target moved.
        for (int w = 0; w < kCameraParamWords; ++w) {
            // Every camera word other than the target must equal its copy from before the press,
            // so an item wired to a neighbouring word fails with that word's index.
            if (&params.words[static_cast<size_t>(w)] != target) {
                EXPECT_EQ(params.words[static_cast<size_t>(w)], paramsBefore.words[static_cast<size_t>(w)])
                    << name << " " << item.label << " changed word " << w;
            }
        }
        const auto* now = reinterpret_cast<const uint8_t*>(&s);
        const auto* was = reinterpret_cast<const uint8_t*>(&settingsBefore);
        const auto* t = static_cast<const uint8_t*>(target);
        // The same check over the raw bytes of Settings: only bytes in [target, target + width)
        // may differ, and when the target is a camera word no byte of the settings may change.
        for (size_t b = 0; b < sizeof(Settings); ++b) {
            if (now + b < t || now + b >= t + width) {
                EXPECT_EQ(now[b], was[b]) << name << " " << item.label << " changed settings byte " << b;
            }
        }
        // Both are put back so every row starts from the same state and no value changed by one
        // row reaches the next.
        params = paramsBefore;
        s = settingsBefore;
    }

    // Nothing editable in the tree is left out of the table, besides three selectors of the
    // menus' own (the camera, the preset slot and the ambient sound) and the shot's seven
    // choices, which edit the current shot rather than a word.
    size_t editable = 0;
    // Counts each enabled non-action item in every menu, so read-only values, which are disabled,
    // stay out of the sum; the 10 is the camera selector of each of the ten camera menus.
    for (const auto& [name, menu] : Menus().Menus())
        for (const MenuItem& item : menu->items)
            if (item.enabled && item.kind != ItemKind::Action) ++editable;
    EXPECT_EQ(editable, covered.size() + 10 + 1 + 1 + 7);
}

// Reaches Mouse by two routes and steps back one level at a time, with the back command and with
// the Back item. Mouse is an entry of both Free camera settings and Flying controls, so each step
// must return to the menu it was actually opened from, down to the camera menu.
TEST_F(MenuTreeTest, BackAndTheBackItemReturnWhereTheSubMenuWasOpenedFrom)
{
    StartRun();
    Menus().SetVisible(true);
    const std::string camera0 = Tree().CameraMenuName(0);
    const struct {
        int32_t camera;
        std::vector<std::string> entries;
        bool backItem;  // select the Back item, else the back command
        std::vector<std::string> expected;  // after each step back
    } cases[] = {
        {0, {"Free camera settings...", "Mouse..."}, false, {MenuName(MenuTypes::FreeCameraSettings), camera0}},
        {0, {"Free camera settings...", "Mouse..."}, true, {MenuName(MenuTypes::FreeCameraSettings), camera0}},
        {8, {"Path options...", "Flying controls...", "Mouse..."}, false,
         {MenuName(MenuTypes::FlyingControls), MenuName(MenuTypes::PathOptions), Tree().CameraMenuName(8)}},
    };
    for (const auto& c : cases) {
        Tree().ShowCameraMenu(c.camera);
        for (const std::string& entry : c.entries) Press(entry);
        EXPECT_EQ(Current(), MenuName(MenuTypes::Mouse));
        for (const std::string& expected : c.expected) {
            if (c.backItem)
                Press("Back");
            else
                Menus().NavigateBack();
            EXPECT_EQ(Current(), expected);
        }
    }
}

TEST_F(MenuTreeTest, ChangingCameraWithASubMenuOpenShowsTheNewCamerasMenuAndPage)
{
    StartRun();
    ASSERT_EQ(core.camera.Current()->id, 1);
    core.hotkeyActions.Run(Operation::ToggleOverlayMenus);
    ASSERT_TRUE(Menus().Visible());
    EXPECT_EQ(Current(), Tree().CameraMenuName(1));

    Press("Lens and zoom...");
    // Stepping the camera while a sub-menu is open shows the new camera's own menu rather than
    // keeping the sub-menu, and the current page must carry the new camera's name as its title.
    core.hotkeyActions.Run(Operation::StepCamera, +1);
    EXPECT_EQ(Current(), Tree().CameraMenuName(2));
    EXPECT_EQ(core.overlay.pages->pages.Current()->titleString, core.camera.Current()->name);

    // The selector: right moves to the next camera in the list.
    Menus().NavigateRight();
    // After the switch, right acts on the camera menu's selector, so the camera goes from id 2 to
    // id 3 and the shown menu follows it.
    EXPECT_EQ(core.camera.Current()->id, 3);
    EXPECT_EQ(Current(), Tree().CameraMenuName(3));
}

// After each stored mode, every menu's showPanel and every page footer's visibility must be false
// in mode 1 and true in modes 8 and 2; the sequence enters mode 1 twice and ends back in 8, so
// hiding and showing again are both checked.
TEST_F(MenuTreeTest, PanelsAndPageFootersHideOnlyInGameMode1)
{
    StartRun();
    const struct {
        int32_t mode;
        bool shown;
    } cases[] = {{8, true}, {1, false}, {2, true}, {1, false}, {8, true}};
    for (const auto& c : cases) {
        Store(c.mode);
        for (const auto& [name, menu] : Menus().Menus()) EXPECT_EQ(menu->showPanel, c.shown) << c.mode << " " << name;
        for (const auto& [name, page] : core.overlay.pages->pages.Pages())
            EXPECT_EQ(page->footer->visible, c.shown) << c.mode << " " << name;
    }
}

// The panel that goes with the menus names their keys as bound, sits above them, and shows,
// hides and pauses with them; the camera system coming on brings it back with open menus.
TEST_F(MenuTreeTest, TheCompanionPanelNamesTheMenusKeysAndFollowsThem)
{
    MenuPanel* panel = core.overlay.companionPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Tree().companionPanel, panel);
    // Three rows: the keys for the menus, the help pages and the next camera, each read from the
    // hotkey list so the panel shows the keys as currently bound.
    ASSERT_EQ(panel->Rows(), 3.0f);
    const HotkeyList& keys = HotkeyList::Instance();
    EXPECT_EQ(panel->Key(0)->Text(), HotkeyText(keys, command::kOverlayMenus));
    EXPECT_EQ(panel->Key(1)->Text(), HotkeyText(keys, command::kHelpPages));
    EXPECT_EQ(panel->Key(2)->Text(), HotkeyText(keys, command::kNextCamera));
    EXPECT_LT(panel->Key(2)->rect.bottom, PercentToPixels(StandardMenuStyle(105).top)) << "above the menus";
    EXPECT_FALSE(panel->visible) << "the menus start closed";

    StartRun();
    core.hotkeyActions.Run(Operation::ToggleOverlayMenus);
    EXPECT_TRUE(panel->visible);
    // Mode 2 hides the panel while the menus stay open, and mode 8 brings it back; the menu toggle
    // then hides it again.
    Store(2);
    EXPECT_FALSE(panel->visible) << "paused";
    Store(8);
    EXPECT_TRUE(panel->visible);
    core.hotkeyActions.Run(Operation::ToggleOverlayMenus);
    EXPECT_FALSE(panel->visible);

    // The camera events toggle the panel on its own, and ShowCameraElements, called with the menus
    // already visible, must show it.
    core.cameraEvents.ToggleCompanionElement();
    EXPECT_TRUE(panel->visible);
    core.cameraEvents.ToggleCompanionElement();
    EXPECT_FALSE(panel->visible);
    core.overlay.menus.SetVisible(true);
    core.cameraEvents.ShowCameraElements();
    EXPECT_TRUE(panel->visible) << "the camera's elements come with open menus";
}

TEST_F(MenuTreeTest, ThePlacementMenuOffersTheSlotsTheCameraDataFileHolds)
{
    // StartOverlay is run again for each count so the menu is rebuilt from the new slots; the
    // first Placement item offers one choice per slot, the last named after the count, e.g. nine
    // slots end with "Slot 9".
    for (size_t slots : {size_t{12}, size_t{9}, size_t{3}}) {
        core.presets.slots.assign(slots, CameraPreset{});
        core.StartOverlay();
        const Menu& placement = MenuOf(MenuTypes::Placement);
        ASSERT_FALSE(placement.items.empty());
        EXPECT_EQ(placement.items[0].choices.size(), slots);
        EXPECT_EQ(placement.items[0].choices.back(), "Slot " + std::to_string(slots));
    }
}

TEST_F(MenuTreeTest, ActionsReachTheCameraEngine)
{
    StartRun();
    Menus().SetVisible(true);

    // The path camera: the record line starts a take and then finishes it, and says which.
    core.camera.currentPosition = 8;
    core.SwitchToPosition(false, false);
    ASSERT_EQ(Current(), Tree().CameraMenuName(8));
    Menu& path = CameraMenu(8);
    // The record line's shown text is picked from labelChoices by labelSelector, so one item reads
    // Start or Finish recording according to whether the path camera is recording.
    EXPECT_EQ(path.items[1].labelChoices[path.items[1].labelSelector()], "Start recording");
    Press("Start recording");
    EXPECT_TRUE(core.camera.path.recording);
    EXPECT_EQ(path.items[1].labelChoices[path.items[1].labelSelector()], "Finish recording");
    Press("Start recording");
    EXPECT_FALSE(core.camera.path.recording);

    // The transition camera keeps two views and jumps back to them, on screen at once.
    core.camera.currentPosition = 7;
    core.SwitchToPosition(false, false);
    // The two kept views differ in every axis and the view is then moved to the origin, so each
    // jump must restore its own view; x tells the end view, y the start view.
    core.camera.view.position = {10.0f, 20.0f, 3.0f};
    Press("Keep as end view");
    core.camera.view.position = {-4.0f, 2.0f, 1.0f};
    Press("Keep as start view");
    core.camera.view.position = {0.0f, 0.0f, 0.0f};
    Press("Jump to end view");
    EXPECT_FLOAT_EQ(core.camera.view.position.x, 10.0f);
    EXPECT_FLOAT_EQ(stage.CameraPosition().x, 10.0f) << "written into the host camera";
    Press("Jump to start view");
    EXPECT_FLOAT_EQ(stage.CameraPosition().y, 2.0f);

    // The compass line flips both compass flags and names what it will do next.
    Tree().ShowCameraMenu(0);
    Menu& free = CameraMenu(0);
    // The compass line is the sixth item of camera 0's menu; it is pressed by the label that
    // matches the current visibility, and both flags must flip together.
    const MenuItem& compass = free.items[5];
    const bool before = core.overlay.compass.visible;
    Press(compass.labelChoices[before ? 1 : 0]);
    EXPECT_EQ(core.overlay.compass.visible, !before);
    EXPECT_EQ(core.overlay.compass.enabledForCamera, !before);
    // After the flip the selector points at the other label: 1 when the compass was hidden before,
    // 0 when it was shown.
    EXPECT_EQ(compass.labelSelector(), before ? 0 : 1);

    // Game effect 1 goes straight to the host's option byte.
    Menus().SwitchToMenu(MenuName(MenuTypes::GameOptionsAndSound));
    fake::AdvanceTime(1000);
    Menus().NavigateRight();
    // A right press on the menu's selected item writes the new value, 1, to the host's option
    // byte, read back through the host-view link.
    EXPECT_EQ(ReadHost<uint8_t>(core.camera.hostView.links.optionByte), 1);
}

TEST_F(MenuTreeTest, LiveDataShowsWithTheSecondMenuKeyAndFramingForItsTime)
{
    // Each call clears the fake device's draws, runs one host frame and returns the texts that
    // frame drew.
    const auto drawn = [this] {
        fake::Graphics().ClearDraws();
        core.OnHostFrame();
        std::vector<std::string> texts;
        for (const fake::DrawCall* d : test::TextDraws()) texts.push_back(d->text);
        return texts;
    };
    const auto has = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    StartRun();
    core.hotkeyActions.Run(Operation::ToggleSecondMenus);
    // Positions show with one decimal and a metre suffix: 12.5 reads "12.5 m" and 40 reads "40.0
    // m".
    core.camera.view.position = {12.5f, -3.0f, 40.0f};
    std::vector<std::string> texts = drawn();
    EXPECT_TRUE(has(texts, "Camera X"));
    EXPECT_TRUE(has(texts, "12.5 m"));
    EXPECT_TRUE(has(texts, "40.0 m"));
    core.hotkeyActions.Run(Operation::ToggleSecondMenus);
    EXPECT_FALSE(has(drawn(), "Camera X"));

    // The readout starts at the current interface time and lasts 2.5 seconds; once the fake clock
    // has moved on by exactly 2500 ms it is no longer drawn.
    core.cameraEvents.RestartReadout(OrvoCore::InterfaceSeconds(), 2.5f);
    EXPECT_TRUE(has(drawn(), "Distance to car"));
    fake::AdvanceTime(2500);
    EXPECT_FALSE(has(drawn(), "Distance to car"));
}

}  // namespace
}  // namespace orvo
