// Every text of the overlay read at the default panel opacity over white sky and over grass, on
// a real Direct3D 9 device: the menus, the help page and the table of every key, the tour with
// its practice menu and badges, the camera badge, the compass and the notification. A text's
// own pixels are measured against the pixels right beside them (its outline, or the panel or
// picture where it has none) and must reach 4.5:1. Its full stops and commas must show too.
#include <gtest/gtest.h>

#include <d3d9.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contrast.h"
#include "d3d_screen.h"
#include "d3d_window.h"
#include "host/orvo_core.h"
#include "overlay/overlay_renderer.h"
#include "overlay/text_backing.h"
#include "overlay/text_palette.h"
#include "sim_host.h"

namespace orvo {
namespace {

constexpr double kMinimum = 4.5;
constexpr double kMarkMinimum = 3.0;
constexpr int32_t kWidth = 1280, kHeight = 720;

struct Element {
    std::string what;
    const TextObject* text;
};

class Collector {
public:
    void Add(const std::string& what, const TextObject* text)
    {
        if (text && text->visible && text->font && !text->ShownText().empty()) elements.push_back({what, text});
    }
    void AddPanel(const std::string& what, const MenuPanel* panel)
    {
        if (!panel || !panel->visible) return;
        Add(what + " title", panel->Title());
        for (size_t row = 0; row < static_cast<size_t>(panel->Rows()); ++row) {
            Add(what + " key", panel->Key(row));
            Add(what + " value", panel->Value(row));
        }
    }
    void AddMenu(const Menu* menu)
    {
        if (!menu) return;
        if (menu->showTitle) Add(menu->name + " title", menu->title);
        for (size_t i = 0; i < menu->labelTexts.size(); ++i) {
            Add(menu->name + " label", menu->labelTexts[i]);
            Add(menu->name + " value", menu->valueTexts[i]);
        }
        if (menu->selected < menu->descriptionTexts.size()) Add(menu->name + " description", menu->descriptionTexts[menu->selected]);
        if (menu->showPanel) AddPanel(menu->name + " hints", menu->panel.get());
    }
    void AddPage(const std::string& name, const Page* page)
    {
        if (!page) return;
        Add(name + " title", page->title);
        for (const TextObject* line : page->lines) Add(name + " text", line);
        AddPanel(name + " table", page->table.get());
        Add(name + " footer", page->footer);
        for (const auto& sub : page->subPages)
            if (sub->condition && sub->condition()) AddPage(name + " (sub-page)", sub.get());
    }

    std::vector<Element> elements;
};

// One picture of the overlay: what to show, how to draw it, which texts to measure.
struct Shot {
    const char* name;
    std::function<void(OrvoCore&)> show;
    std::function<void(OrvoCore&)> draw;
    std::function<void(OrvoCore&, Collector&)> texts;
};

std::vector<Shot> Shots()
{
    return {
        {"menus", [](OrvoCore& c) { c.overlay.ShowMenus(true); }, [](OrvoCore& c) { c.overlay.DrawFrame(0.0f); },
         [](OrvoCore& c, Collector& out) {
             out.AddMenu(c.overlay.menus.Current());
             out.AddPanel("companion", c.overlay.companionPanel.get());
         }},
        {"help page",
         [](OrvoCore& c) {
             c.overlay.HideAll();
             c.overlay.pages->SetVisible(true);
         },
         [](OrvoCore& c) { c.overlay.DrawFrame(0.0f); },
         [](OrvoCore& c, Collector& out) { out.AddPage("help page", c.overlay.pages->pages.Current()); }},
        {"key table",
         [](OrvoCore& c) {
             c.overlay.HideAll();
             c.overlay.pages->ToggleKeyTable();
         },
         [](OrvoCore& c) { c.overlay.DrawFrame(0.0f); },
         [](OrvoCore& c, Collector& out) { out.AddPage("key table", c.overlay.pages->keyTable); }},
        {"tour",
         [](OrvoCore& c) {
             c.overlay.HideAll();
             OrvoTutorial& t = c.tutorial;
             t.active = true;
             t.pages.visible = true;
             t.pages.SwitchTo(OrvoTutorial::PageName(0));
             t.practice.SetVisible(true);
             for (const auto& badge : t.indicators) badge->visible = true;
             t.message->visible = true;
         },
         [](OrvoCore& c) { c.tutorial.Draw(); },
         [](OrvoCore& c, Collector& out) {
             OrvoTutorial& t = c.tutorial;
             out.AddPage("tour page", t.pages.Current());
             out.AddMenu(t.practice.Current());
             out.Add("practice message", t.message);
             for (const auto& badge : t.indicators) out.Add("tour badge", badge->caption);
         }},
        {"badge, compass and notice",
         [](OrvoCore& c) {
             c.tutorial.active = false;
             static const int32_t recording = 2;
             c.overlay.stateIndicator->index = &recording;
             c.overlay.stateIndicator->visible = true;
             c.overlay.compass.SetVisible(true);
             c.overlay.compass.SetReading({0.5f, 137.0});
             c.overlay.notification.Show("Chase camera: follows the car's line.", 60.0f, 0.0f);
         },
         [](OrvoCore& c) { c.overlay.DrawFrame(0.0f); },
         [](OrvoCore& c, Collector& out) {
             out.Add("camera badge", c.overlay.stateIndicator->caption);
             out.Add("compass distance", c.overlay.compass.label);
             out.Add("compass caption", c.overlay.compass.caption);
             out.Add("notification", c.overlay.notification.Text());
         }},
    };
}

struct Scene {
    const char* name;
    uint32_t rgb;
};

const Scene kScenes[] = {{"white", test::kBrightScene}, {"grass", test::kGreenScene}};

void ClearTo(void* device, uint32_t rgb)
{
    static_cast<IDirect3DDevice9*>(device)->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u | rgb, 1.0f, 0);
}

class Screen {
public:
    explicit Screen(std::vector<uint32_t> pixels) : pixels_(std::move(pixels)) {}
    [[nodiscard]] uint32_t At(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF; }
    [[nodiscard]] double Luminance(int32_t x, int32_t y) const { return test::RelativeLuminance(test::FromRgb(At(x, y))); }

private:
    std::vector<uint32_t> pixels_;
};

double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The text's glyph pixels (its own colour, give or take blending) against the pixels beside
// them: the darker quarter of those within two pixels, which is its outline where it has one,
// and otherwise the panel or picture (the lighter ones are the glyphs' blended edges). 0 when
// no pixel of its colour shows.
double MeasuredContrast(const Screen& screen, const TextObject& text)
{
    platform::Rect box = DrawnTextBox(text);
    box = {std::max(0, box.left - 2), std::max(0, box.top - 2), std::min(kWidth, box.right + 2), std::min(kHeight, box.bottom + 2)};
    const uint32_t colour = text.color & 0xFFFFFF;
    const auto isGlyph = [&](int32_t x, int32_t y) {
        const uint32_t c = screen.At(x, y);
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>(c >> shift & 0xFF) - static_cast<int>(colour >> shift & 0xFF)) > 40) return false;
        return true;
    };
    const int32_t w = box.right - box.left, h = box.bottom - box.top;
    if (w <= 0 || h <= 0) return 0.0;
    std::vector<char> glyph(static_cast<size_t>(w) * h), ring(static_cast<size_t>(w) * h);
    const auto at = [&](std::vector<char>& mask, int32_t x, int32_t y) -> char& {
        return mask[static_cast<size_t>(y - box.top) * w + (x - box.left)];
    };
    std::vector<double> glyphs, beside;
    for (int32_t y = box.top; y < box.bottom; ++y)
        for (int32_t x = box.left; x < box.right; ++x)
            if (isGlyph(x, y)) {
                at(glyph, x, y) = 1;
                glyphs.push_back(screen.Luminance(x, y));
            }
    for (int32_t y = box.top; y < box.bottom; ++y)
        for (int32_t x = box.left; x < box.right; ++x) {
            if (!at(glyph, x, y)) continue;
            for (int32_t dy = -2; dy <= 2; ++dy)
                for (int32_t dx = -2; dx <= 2; ++dx) {
                    const int32_t nx = x + dx, ny = y + dy;
                    if (nx < box.left || ny < box.top || nx >= box.right || ny >= box.bottom) continue;
                    if (at(glyph, nx, ny) || at(ring, nx, ny)) continue;
                    at(ring, nx, ny) = 1;
                    beside.push_back(screen.Luminance(nx, ny));
                }
        }
    if (glyphs.size() < 4 || beside.empty()) return 0.0;
    const double own = Median(glyphs);
    std::sort(beside.begin(), beside.end());
    // The side away from the text's own luminance.
    const double around = own > Median(beside) ? beside[beside.size() / 4] : beside[beside.size() * 3 / 4];
    return test::ContrastOfLuminances(own, around);
}

class TextContrastD3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
        PlantScreen(host, window);
        core = std::make_unique<OrvoCore>();
        core->RunStartup();
        ASSERT_TRUE(core->overlay.initialised);
        ASSERT_NE(core->overlay.pages, nullptr);
        ASSERT_EQ(LiveSettings().menuOpacity, DefaultSettings().menuOpacity) << "measured at the default opacity";
    }
    void TearDown() override
    {
        if (core) core->overlay.companionPanel.reset();
        StopRenderer();
    }

    // Draws the overlay over the scene and returns the picture.
    Screen Draw(uint32_t sceneRgb, const std::function<void()>& overlay)
    {
        EXPECT_TRUE(window.Frame(overlay, [&] { ClearTo(window.Device(), sceneRgb); }));
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(window.ReadBackBuffer(pixels));
        pixels.resize(static_cast<size_t>(kWidth) * kHeight);
        return Screen(std::move(pixels));
    }

    sim::SimHost host;
    sim::D3DWindow window{kWidth, kHeight};
    std::unique_ptr<OrvoCore> core;
};

TEST_F(TextContrastD3DTest, EveryTextReadsOverBrightSkyAndGrass)
{
    double lowest = 99.0;
    for (const Shot& shot : Shots()) {
        shot.show(*core);
        for (const Scene& scene : kScenes) {
            const Screen screen = Draw(scene.rgb, [&] { shot.draw(*core); });
            // Left beside the host for a look when a text fails.
            std::string png = std::string("text_contrast_") + shot.name + "_" + scene.name + ".png";
            std::replace_if(png.begin(), png.end(), [](char c) { return c == ' ' || c == ','; }, '_');
            window.SaveBackBuffer(png);
            Collector texts;
            shot.texts(*core, texts);
            EXPECT_FALSE(texts.elements.empty()) << shot.name;
            double shotLowest = 99.0;
            for (const Element& e : texts.elements) {
                const double ratio = MeasuredContrast(screen, *e.text);
                shotLowest = std::min(shotLowest, ratio);
                EXPECT_GE(ratio, kMinimum) << shot.name << " over " << scene.name << ": " << e.what << " \""
                                           << e.text->Text() << "\"";
            }
            std::printf("  %-28s over %-5s: %2zu texts, lowest %.1f:1\n", shot.name, scene.name, texts.elements.size(), shotLowest);
            lowest = std::min(lowest, shotLowest);
        }
    }
    std::printf("  lowest contrast of any text: %.1f:1\n", lowest);
}

// A full stop or comma drawn in every overlay font on the panel over white sky: the mark's
// brightest pixel stands out from the darkest pixel around it by the 3:1 asked of shapes.
// Regular faces at these sizes drew them at a fifth of the text's colour, about 1.3:1, which
// left "Version 1 0 0".
TEST_F(TextContrastD3DTest, FullStopsAndCommasShowInEveryFont)
{
    OverlayRenderer& renderer = *ActiveRenderer();
    ImageObject* panel = renderer.CreateSolidRect(0, 0, 0, DefaultSettings().menuOpacity);
    panel->SetRect({50, 50, 700, 250});
    for (int32_t id = 0; id < 10; ++id) {
        if (!renderer.Font(id)) continue;
        for (const char* mark : {".", ","}) {
            TextObject* text = renderer.CreateText({}, id);
            text->rect = {100, 100, 600, 200};
            text->format = platform::text_format::kTopLeft;
            const std::string sample = std::string("1") + mark + "1";
            text->SetText(sample);
            const Screen screen = Draw(test::kBrightScene, [&] {
                panel->Draw();
                text->Draw();
            });
            // The mark's columns: between the end of "1" and the end of "1" and the mark.
            platform::Rect before{0, 0, 1000, 1000}, with{0, 0, 1000, 1000};
            platform::MeasureFontText(text->font, "1", platform::text_format::kSingleLine, before);
            const int32_t height = platform::MeasureFontText(text->font, (std::string("1") + mark).c_str(),
                                                             platform::text_format::kSingleLine, with);
            double brightest = 0.0, darkest = 1.0;
            for (int32_t y = 100; y < 100 + height + 2; ++y)
                for (int32_t x = 100 + before.right; x < 100 + with.right; ++x) {
                    brightest = std::max(brightest, screen.Luminance(x, y));
                    darkest = std::min(darkest, screen.Luminance(x, y));
                }
            const double ratio = test::ContrastOfLuminances(brightest, darkest);
            std::printf("  font %d '%s': %.1f:1\n", id, mark, ratio);
            EXPECT_GE(ratio, kMarkMinimum) << "font " << id << ": \"" << sample << "\"";
            text->visible = false;
        }
    }
}

}  // namespace
}  // namespace orvo
