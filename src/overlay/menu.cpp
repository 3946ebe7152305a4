/*
 * Lays out and draws a menu as text and solid-rectangle objects that the renderer creates, placed
 * in percent of the screen height, and handles navigation and value editing. Layout creates each
 * object on its first call and later only moves and re-texts it, so it can run again after items
 * are added. Render reads those objects each frame and refreshes labels, enabled states and
 * values. Step, Activate and ChangeValue act on the selected item, and all of them stop while the
 * menu is locked. Left/right repeat on toggles and choices is throttled through one process-wide
 * ChangeStamps pair.
 */
#include "overlay/menu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "overlay/overlay_renderer.h"
#include "overlay/overlay_units.h"
#include "platform/clock.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

constexpr int32_t kDescriptionFont = 1;
constexpr float kDescriptionLines = 8.0f;
constexpr float kSeparatorBelowTitle = 1.04f;  // line heights
// Menus with fewer items than this cap their divider with the style's dividerRows; see Layout.
constexpr size_t kDividerGrowsFrom = 10;       // items
constexpr size_t kValueTextCapacity = 32;      // 31 characters and the terminator
constexpr float kPanelKeyColumn = 18.0f;
// Below the lowest thing shown, inside the background (percent).
constexpr float kBottomPad = 1.5f;

// A fresh press acts at once; a held key repeats closer together than this.
constexpr int64_t kHeldRepeatNs = 75'000'000;
// While a key is held, a toggle flips at most every 450 ms and a choice steps at most every 350
// ms. The stamps start one second back, so the first press never counts as held.
constexpr int64_t kToggleHoldNs = 450'000'000;
constexpr int64_t kChoiceHoldNs = 350'000'000;
constexpr int64_t kStampLeadNs = 1'000'000'000;

// Reuses an existing object, so repeated Layout calls only move it. The colour is applied only
// when the object is first created.
ImageObject* PlaceSolid(OverlayRenderer& renderer, ImageObject* existing, const Rgba& color, const platform::Rect& rect)
{
    ImageObject* image = existing ? existing : renderer.CreateSolidRect(color.r, color.g, color.b, color.a);
    image->SetRect(rect);
    return image;
}

// Like PlaceSolid. A null text object is passed back unplaced, and the text argument matters only
// on creation.
TextObject* PlaceText(OverlayRenderer& renderer, TextObject* existing, const std::string& text, int32_t font,
                      const platform::Rect& rect)
{
    TextObject* object = existing ? existing : renderer.CreateText(text, font);
    if (object) object->rect = rect;
    return object;
}

void SetColor(TextObject* text, const Rgba& c)
{
    if (text) text->SetColor(c.r, c.g, c.b, c.a);
}

void DrawIf(OverlayObject* object)
{
    if (object) object->Draw();
}

// The item's value as its row shows it, cut to the row's capacity. A number is formatted again
// only when it or its format changed: formatting is most of the cost of a menu frame.
void ShowValue(TextObject& text, const MenuItem& item, Menu::ShownNumber& shown)
{
    std::string_view value;
    if (item.kind == ItemKind::Value && item.value) {
        // displayScale converts the stored value to the shown one: scale 100 on 0.25 shows 25.
        const float number = item.displayScale * *item.value;
        // memcmp compares bit patterns, so 0.0 and -0.0 count as different and a NaN that stays
        // NaN counts as unchanged, which == would not give.
        if (shown.valid && std::memcmp(&shown.number, &number, sizeof number) == 0 && shown.format == item.format) return;
        char formatted[kValueTextCapacity] = "";
        // snprintf cuts longer output at 31 characters.
        std::snprintf(formatted, sizeof formatted, item.format.c_str(), static_cast<double>(number));
        text.SetText(formatted);
        shown.number = number;
        shown.format = item.format;
        shown.valid = true;
        return;
    }
    // Any row that is not a number drops the cache, so a row that later shows a number is
    // formatted afresh.
    shown.valid = false;
    if (item.kind == ItemKind::Toggle && item.toggleTarget) {
        value = item.toggleTarget.IsSet() ? ORVO_TEXT("On") : ORVO_TEXT("Off");
    } else if (item.kind == ItemKind::Choice && item.choiceIndex && *item.choiceIndex >= 0 &&
               static_cast<size_t>(*item.choiceIndex) < item.choices.size()) {
        value = item.choices[*item.choiceIndex];
    }
    // substr keeps at most 31 characters, the same limit as the number path.
    text.SetText(value.substr(0, kValueTextCapacity - 1));
}

}  // namespace

ChangeStamps& SharedChangeStamps()
{
    static ChangeStamps stamps;
    return stamps;
}

Menu::Menu(std::string name, const MenuStyle& style, std::string logoTexture)
    : name(std::move(name)), logoTexture(std::move(logoTexture)), style(style)
{
}

void Menu::AddItem(MenuItem item) { items.push_back(std::move(item)); }

void Menu::Layout()
{
    OverlayRenderer* renderer = ActiveRenderer();
    // Without a renderer nothing is placed and the per-item vectors stay as they were.
    if (!renderer) return;
    const MenuStyle& s = style;
    const float x = s.left + s.padLeft;
    const float innerWidth = s.width - s.padLeft - s.padRight;

    // Growing the vectors with nulls keeps the objects from earlier calls and leaves the new slots
    // for PlaceText to create.
    labelTexts.resize(items.size(), nullptr);
    valueTexts.resize(items.size(), nullptr);
    descriptionTexts.resize(items.size(), nullptr);
    highlightBars.resize(items.size(), nullptr);
    shownNumbers.resize(items.size());
    for (size_t r = 0; r < items.size(); ++r) {
        // Rows stack down from firstRowY: with lineHeight 3 and rowSpacing 1, row 2 starts at top
        // + firstRowY + 8.
        const float rowTop = s.top + s.firstRowY + static_cast<float>(r) * (s.lineHeight + s.rowSpacing);
        const MenuItem& item = items[r];

        labelTexts[r] = PlaceText(*renderer, labelTexts[r], item.label, s.itemFont,
                                  PercentRect(x + s.labelX, rowTop, s.labelWidth, s.lineHeight));
        // Set again because a reused object keeps its old text.
        if (labelTexts[r]) labelTexts[r]->SetText(item.label);

        valueTexts[r] = PlaceText(*renderer, valueTexts[r], {}, s.itemFont,
                                  PercentRect(x + s.valueX, rowTop, s.valueWidth, s.lineHeight));
        if (valueTexts[r]) valueTexts[r]->SetText({});
        // The value text was just cleared, so the cache must be marked stale for Render to
        // reformat it.
        shownNumbers[r].valid = false;

        // Every description shares one word-wrapped box at descriptionY, eight lines tall and the
        // inner width less labelX; Render draws only the selected one.
        TextObject* description =
            PlaceText(*renderer, descriptionTexts[r], item.description, kDescriptionFont,
                      PercentRect(x + s.labelX, s.descriptionY, s.width - s.padLeft - s.padRight - s.labelX,
                                  kDescriptionLines * s.lineHeight));
        if (description) {
            description->format = platform::text_format::kWordBreak;
            SetColor(description, s.colorDescription);
            description->SetText(item.description);
        }
        descriptionTexts[r] = description;

        // The highlight runs from the menu's left edge to just before the value column, barInset
        // short of it.
        highlightBars[r] = PlaceSolid(*renderer, highlightBars[r], s.colorHighlight,
                                      PercentRect(s.left, rowTop, s.valueX + s.padLeft - s.barInset, s.lineHeight));
    }

    title = PlaceText(*renderer, title, name, s.titleFont, PercentRect(x + s.labelX, s.top + s.titleY, innerWidth, s.lineHeight));
    if (title) {
        SetColor(title, s.colorTitle);
        title->SetText(name);
    }

    separator = PlaceSolid(*renderer, separator, s.colorSeparator,
                           PercentRect(x, s.top + s.titleY + kSeparatorBelowTitle * s.lineHeight, innerWidth, s.lineThickness));

    // A short menu's divider runs one row past its last, not on into empty panel.
    const float count = static_cast<float>(items.size());
    // With 4 items and dividerRows 6, the divider spans min(6, 5) = 5 rows; from 10 items on it
    // always spans count + 2, and dividerRows is ignored.
    const float rows = items.size() < kDividerGrowsFrom ? std::min(s.dividerRows, count + 1.0f) : count + 2.0f;
    const float dividerBottom = s.top + s.titleY + (s.lineHeight + s.rowSpacing) * rows;
    columnDivider = PlaceSolid(*renderer, columnDivider, s.colorHighlight,
                               PercentRect(x + s.valueX - s.barInset - s.lineThickness, s.top + s.titleY, s.lineThickness,
                                           dividerBottom - s.top - s.titleY));

    // Laid-out descriptions count here even though Render shows only the selected one, so the
    // background fits the tallest.
    float bottom = std::max({s.top + s.firstRowY + count * (s.lineHeight + s.rowSpacing), DescriptionsBottom(), extendTo});
    if (s.showDivider) bottom = std::max(bottom, dividerBottom);
    if (panel) bottom = std::max(bottom, panel->Bottom());
    // The pad is added before the clamp, so backgroundBottom caps the padded edge.
    bottom = std::min(bottom + kBottomPad, s.backgroundBottom);
    background = PlaceSolid(*renderer, background, s.colorBackground, PercentRect(s.left, s.top, s.width, bottom - s.top));

    if (!logoTexture.empty()) {
        // The logo is created once and only repositioned on later calls.
        if (!logo) logo = renderer->CreateImage(logoTexture);
        logo->SetRect(PercentRect(x, s.logoY, s.logoSize, s.logoSize));
    }
}

float Menu::DescriptionsBottom() const
{
    float bottom = 0.0f;
    const int32_t screen = OverlayScreenHeight();
    for (const TextObject* description : descriptionTexts) {
        // Empty descriptions and an unknown screen height are skipped, so with none of them the
        // result is 0 and Layout's max ignores it.
        if (!description || description->ShownText().empty() || screen <= 0) continue;
        const int32_t end = description->rect.top + description->ShownPixelHeight();
        // Pixels back to percent: a text ending at pixel 540 on a 1080-pixel screen gives 50.
        bottom = std::max(bottom, 100.0f * static_cast<float>(end) / static_cast<float>(screen));
    }
    return bottom;
}

void Menu::Render()
{
    DrawIf(background);
    if (showTitle) DrawIf(title);
    if (style.showSeparator) DrawIf(separator);
    if (style.showDivider) DrawIf(columnDivider);
    if (!logoTexture.empty()) DrawIf(logo);

    for (size_t i = 0; i < items.size(); ++i) {
        MenuItem& item = items[i];
        const bool laidOut = i < labelTexts.size();
        // Only the selected row shows its highlight and description, and neither shows while the
        // menu is locked.
        if (laidOut && i == selected && !locked) {
            DrawIf(highlightBars[i]);
            DrawIf(descriptionTexts[i]);
        }

        const std::string* label = &item.label;
        if (item.labelSelector) {
            // labelSelector picks one of labelChoices each frame; an index outside them keeps the
            // plain label.
            const int choice = item.labelSelector();
            if (choice >= 0 && static_cast<size_t>(choice) < item.labelChoices.size()) label = &item.labelChoices[choice];
        }

        // isEnabled is polled every frame and writes enabled, which Step, Activate and ChangeValue
        // then read.
        if (item.isEnabled) item.enabled = item.isEnabled();
        // Items added since the last Layout have no objects yet: their enabled state still
        // updates, but nothing is drawn for them.
        if (!laidOut) continue;
        const Rgba& color = item.enabled ? style.colorEnabled : style.colorDisabled;
        if (TextObject* text = labelTexts[i]) {
            text->SetText(*label);
            SetColor(text, color);
            text->Draw();
        }
        if (TextObject* text = valueTexts[i]) {
            ShowValue(*text, item, shownNumbers[i]);
            SetColor(text, color);
            text->Draw();
        }
    }

    if (panel && showPanel) panel->Draw();
}

void Menu::Step(int32_t direction)
{
    if (locked || items.empty()) return;
    const auto count = static_cast<uint32_t>(items.size());
    // A selection past the end of the list counts from item 0.
    const uint32_t start = selected < count ? selected : 0;
    uint32_t index = start;
    // The loop always moves at least once. When no other item is enabled it comes back to start,
    // so the selection stays where it was.
    do {
        // Adding count before subtracting keeps the unsigned index from wrapping below zero: 3
        // items, index 0, direction -1 gives (0 + 3 - 1) % 3 = 2.
        index = direction > 0 ? (index + 1) % count : (index + count - 1) % count;
    } while (!items[index].enabled && index != start);
    selected = index;
}

void Menu::SelectNext() { Step(+1); }
void Menu::SelectPrevious() { Step(-1); }

void Menu::Activate()
{
    if (locked || selected >= items.size()) return;
    MenuItem& item = items[selected];
    if (!item.enabled) return;
    switch (item.kind) {
    case ItemKind::Action:
        if (item.action) item.action();
        break;
    case ItemKind::Toggle:
        // A toggle or choice with its own action runs that action instead of the built-in flip or
        // step; Value items ignore activation.
        if (item.action)
            item.action();
        else
            item.Toggle();
        break;
    case ItemKind::Choice:
        if (item.action)
            item.action();
        else
            item.StepChoice(+1.0f);
        break;
    case ItemKind::Value:
        break;
    }
}

void Menu::ChangeValue(float direction)
{
    if (locked || selected >= items.size()) return;
    MenuItem& item = items[selected];
    if (!item.enabled) return;

    ChangeStamps& stamps = SharedChangeStamps();
    const int64_t now = platform::SteadyNanoseconds();
    // The first call seeds both stamps one second back, so the first press is neither held nor
    // blocked.
    if (!stamps.started) {
        stamps.started = true;
        stamps.lastCallNs = stamps.lastChangeNs = now - kStampLeadNs;
    }
    // Held means the previous call, on any item of any menu, came within 75 ms.
    const bool held = now - stamps.lastCallNs < kHeldRepeatNs;

    if (item.kind == ItemKind::Value && item.value) {
        const float old = item.displayScale * *item.value;
        // The arithmetic is in shown units: value 0.5, scale 100, step 5, direction +1 gives 55
        // and stores 0.55.
        float next = old + direction * item.step;
        // Clamped to the maximum first. The next test is written negated, so it also sends a NaN
        // result to the minimum.
        if (next > item.maximum) next = item.maximum;
        if (!(next > item.minimum)) next = item.minimum;  // the minimum wins when the bounds cross
        *item.value = next / item.displayScale;
        if (item.onValueSet) item.onValueSet(*item.value);
        // onValueSet runs on every press, even at a bound; onChanged runs only when the shown
        // value moved.
        if (old != next && item.onChanged) item.onChanged();
        // Value edits are never throttled, but they still stamp lastChangeNs, which delays a held
        // toggle or choice that follows.
        stamps.lastChangeNs = now;
    } else if (item.kind == ItemKind::Toggle) {
        // A fresh press flips at once (the threshold is 0); a held key flips only after 450 ms
        // have passed since the last change.
        if (now - stamps.lastChangeNs >= (held ? kToggleHoldNs : 0)) {
            item.Toggle();
            stamps.lastChangeNs = now;
        }
    } else if (item.kind == ItemKind::Choice) {
        if (now - stamps.lastChangeNs >= (held ? kChoiceHoldNs : 0)) {
            // StepChoice truncates the direction to a whole step.
            item.StepChoice(direction);
            stamps.lastChangeNs = now;
        }
    }
    // Stamped on every call, even when nothing changed, so held stays true for as long as the key
    // repeats.
    stamps.lastCallNs = now;
}

void Menu::RunOnShow()
{
    for (MenuItem& item : items)
        if (item.onShow) item.onShow();
}

MenuPanel* Menu::Panel()
{
    OverlayRenderer* renderer = ActiveRenderer();
    if (!panel && renderer) {
        // below covers firstRowY plus every row, measured like rowTop but without style.top.
        const float below = style.firstRowY + static_cast<float>(items.size()) * (style.lineHeight + style.rowSpacing);
        // The panel's text colours come from a default MenuStyle, not from this menu's style.
        const MenuStyle standard{};
        panel = std::make_unique<MenuPanel>(*renderer, MenuPanel::GeometryOf(style, below), kPanelKeyColumn,
                                            standard.colorEnabled, standard.colorDescription, kDescriptionFont,
                                            style.itemFont);
    }
    return panel.get();
}

}  // namespace orvo
