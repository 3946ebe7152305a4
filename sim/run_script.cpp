/*
 * Turns a run-script text into time-ordered steps, line by line: comments are cut, words split on
 * whitespace, the time resolved, then the verb's arguments checked and stored in one RunStep. The
 * first bad line clears every step parsed so far and leaves only an error naming its line, so a
 * caller gets either a whole script or none. Key chords and pad buttons are parsed by helpers that
 * other callers can also use.
 */
#include "run_script.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace orvo::sim {
namespace {

[[nodiscard]] std::string Lower(std::string text)
{
    // Casting to unsigned char first keeps tolower defined for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

[[nodiscard]] std::optional<double> Number(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Only a whole-word number counts: strtod must consume every character, so "1.5s" or "3x" give
    // nothing, as does an empty word.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

[[nodiscard]] std::optional<uint32_t> KeyCode(const std::string& name)
{
    const std::string n = Lower(name);
    // A single letter or digit is its own virtual-key code in upper case, so "e" gives 0x45.
    if (n.size() == 1 && std::isalnum(static_cast<unsigned char>(n[0])))
        return static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(n[0])));
    // "f9" gives 0x70 + 8 = 0x78; numbers outside 1..24, such as "f25", fall through to the names
    // and end unknown.
    if (n.size() >= 2 && n[0] == 'f' && std::all_of(n.begin() + 1, n.end(), ::isdigit)) {
        const int f = std::atoi(n.c_str() + 1);
        if (f >= 1 && f <= 24) return 0x70u + static_cast<uint32_t>(f - 1);
    }
    // The names map to their Windows virtual-key codes and are matched after lowering, so "Enter"
    // and "ENTER" both work.
    static const std::pair<const char*, uint32_t> kNamed[] = {
        {"tab", 0x09},   {"space", 0x20}, {"enter", 0x0D}, {"backspace", 0x08}, {"escape", 0x1B},
        {"up", 0x26},    {"down", 0x28},  {"left", 0x25},  {"right", 0x27},     {"shift", 0x10},
        {"ctrl", 0x11},  {"alt", 0x12},   {"home", 0x24},  {"end", 0x23},       {"insert", 0x2D},
        {"delete", 0x2E}};
    for (const auto& [word, code] : kNamed)
        if (n == word) return code;
    return std::nullopt;
}

[[nodiscard]] std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    // Splits on any run of whitespace, so an empty or blank line gives no words.
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

std::optional<KeyChord> ParseKeyChord(const std::string& text)
{
    KeyChord chord;
    size_t start = 0;
    while (true) {
        // Each part before a '+' must be a modifier and the part after the last '+' the key:
        // "Ctrl+Shift+Tab" sets ctrl and shift with key 0x09, while "A+Ctrl" fails the modifier
        // test.
        const size_t plus = text.find('+', start);
        // A trailing '+' names nothing; "Ctrl++" is not a chord this format knows.
        const std::string part = text.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        if (plus == std::string::npos) {
            // A lone modifier name such as "Shift" is itself a key here, with no modifier flags
            // set; an empty text fails at this point.
            const auto code = KeyCode(part);
            if (!code) return std::nullopt;
            chord.keyCode = *code;
            return chord;
        }
        const std::string m = Lower(part);
        // A modifier named twice only sets its flag again.
        if (m == "shift") chord.shift = true;
        else if (m == "ctrl") chord.ctrl = true;
        else if (m == "alt") chord.alt = true;
        else return std::nullopt;
        start = plus + 1;
    }
}

uint16_t PadButtonBit(const std::string& name)
{
    static const std::pair<const char*, uint16_t> kButtons[] = {
        {"up", 0x0001},    {"down", 0x0002}, {"left", 0x0004}, {"right", 0x0008}, {"start", 0x0010},
        {"back", 0x0020},  {"ls", 0x0040},   {"rs", 0x0080},   {"lb", 0x0100},    {"rb", 0x0200},
        {"a", 0x1000},     {"b", 0x2000},    {"x", 0x4000},    {"y", 0x8000}};
    const std::string n = Lower(name);
    for (const auto& [word, bit] : kButtons)
        if (n == word) return bit;
    // 0 doubles as the unknown marker, since every real bit is nonzero.
    return 0;
}

RunScript ParseRunScript(const std::string& text)
{
    RunScript script;
    std::istringstream in(text);
    double previous = 0.0;
    int lineNumber = 0;
    // Returns a copy of the script with no steps and the error, ending the parse at the first bad
    // line.
    const auto fail = [&](const std::string& why) {
        script.steps.clear();
        script.error = "line " + std::to_string(lineNumber) + ": " + why;
        return script;
    };
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so reported numbers match the file.
        ++lineNumber;
        const size_t hash = line.find('#');
        // A '#' anywhere ends the line's content, including inside a shot caption.
        if (hash != std::string::npos) line.erase(hash);
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        if (w.size() < 2) return fail("a time and a verb are needed");

        RunStep step;
        step.line = lineNumber;
        const bool relative = w[0][0] == '+';
        const auto t = Number(relative ? w[0].substr(1) : w[0]);
        if (!t || *t < 0.0) return fail("'" + w[0] + "' is not a time");
        // Relative times add to the previous step, starting from 0: after a step at 10, "+1.5"
        // gives 11.5. A signed relative time such as "+-1" is rejected as negative.
        step.time = relative ? previous + *t : *t;
        // The 1e-9 slack tolerates rounding in sums of relative times; equal times are allowed.
        if (step.time + 1e-9 < previous) return fail("steps go back in time");
        previous = step.time;

        const std::string verb = Lower(w[1]);
        const std::vector<std::string> a(w.begin() + 2, w.end());
        const auto count = [&](size_t least, size_t most) { return a.size() >= least && a.size() <= most; };
        if (verb == "mode") {
            const auto n = count(1, 1) ? Number(a[0]) : std::nullopt;
            if (!n) return fail("mode takes one number");
            step.verb = StepVerb::Mode;
            // The cast truncates toward zero, so "2.9" stores mode 2; wheel notches, mouse counts
            // and the film step are truncated the same way.
            step.number = static_cast<int32_t>(*n);
        } else if (verb == "press" || verb == "hold") {
            const bool hold = verb == "hold";
            if (!count(hold ? 2 : 1, hold ? 2 : 1)) return fail(verb + " takes " + (hold ? "keys and seconds" : "keys"));
            const auto chord = ParseKeyChord(a[0]);
            if (!chord) return fail("unknown keys '" + a[0] + "'");
            step.verb = hold ? StepVerb::Hold : StepVerb::Press;
            step.keys = *chord;
            if (hold) {
                const auto s = Number(a[1]);
                if (!s || *s <= 0.0) return fail("hold needs a positive time");
                step.seconds = *s;
            }
        } else if (verb == "mouse") {
            if (!count(3, 4)) return fail("mouse takes dx, dy, seconds and a button");
            const auto dx = Number(a[0]), dy = Number(a[1]), s = Number(a[2]);
            if (!dx || !dy || !s || *s <= 0.0) return fail("mouse takes dx, dy, seconds and a button");
            step.verb = StepVerb::Mouse;
            step.dx = static_cast<int32_t>(*dx);
            step.dy = static_cast<int32_t>(*dy);
            step.seconds = *s;
            // A missing fourth argument means no button.
            const std::string b = a.size() == 4 ? Lower(a[3]) : "none";
            if (b == "right") step.button = MouseButton::Right;
            else if (b == "left") step.button = MouseButton::Left;
            else if (b != "none") return fail("mouse button is right, left or none");
        } else if (verb == "wheel") {
            const auto n = count(1, 1) ? Number(a[0]) : std::nullopt;
            if (!n) return fail("wheel takes notches");
            step.verb = StepVerb::Wheel;
            step.number = static_cast<int32_t>(*n);
        } else if (verb == "pad") {
            const auto s = a.empty() ? std::nullopt : Number(a[0]);
            if (!s || *s <= 0.0) return fail("pad starts with its seconds");
            step.verb = StepVerb::Pad;
            step.seconds = *s;
            // Words without '=' are buttons, OR'ed together; words with '=' set one axis, and a
            // later one overwrites an earlier one.
            for (size_t i = 1; i < a.size(); ++i) {
                const size_t eq = a[i].find('=');
                if (eq == std::string::npos) {
                    const uint16_t bit = PadButtonBit(a[i]);
                    if (!bit) return fail("unknown pad button '" + a[i] + "'");
                    step.pad.buttons |= bit;
                    continue;
                }
                const std::string axis = Lower(a[i].substr(0, eq));
                const auto v = Number(a[i].substr(eq + 1));
                const bool trigger = axis == "lt" || axis == "rt";
                // The range is checked before the axis name, so an unknown axis with a value
                // beyond 1 is reported as out of range.
                if (!v || *v < (trigger ? 0.0 : -1.0) || *v > 1.0) return fail("'" + a[i] + "' is out of range");
                float* target = axis == "lx"   ? &step.pad.leftX
                                : axis == "ly" ? &step.pad.leftY
                                : axis == "rx" ? &step.pad.rightX
                                : axis == "ry" ? &step.pad.rightY
                                : axis == "lt" ? &step.pad.leftTrigger
                                : axis == "rt" ? &step.pad.rightTrigger
                                               : nullptr;
                if (!target) return fail("unknown pad axis '" + axis + "'");
                *target = static_cast<float>(*v);
            }
        } else if (verb == "shot") {
            if (a.empty()) return fail("shot takes a name");
            step.verb = StepVerb::Shot;
            step.name = a[0];
            // The caption joins the remaining words with single spaces, so the line's own spacing
            // is not kept.
            for (size_t i = 1; i < a.size(); ++i) step.caption += (i > 1 ? " " : "") + a[i];
        } else if (verb == "film") {
            const auto s = count(3, 3) ? Number(a[1]) : std::nullopt;
            const auto every = count(3, 3) ? Number(a[2]) : std::nullopt;
            if (!s || !every || *s <= 0.0 || *every < 1.0) return fail("film takes a name, seconds and a frame step");
            step.verb = StepVerb::Film;
            step.name = a[0];
            step.seconds = *s;
            step.every = static_cast<int32_t>(*every);
        } else if (verb == "section") {
            if (!count(1, 1)) return fail("section takes one name");
            step.verb = StepVerb::Section;
            step.name = a[0];
        } else if (verb == "page") {
            static const char* kPageActions[] = {"show", "hide", "up", "down", "left", "right", "enter", "f9", "tab"};
            // The action is stored lower-cased, so "F9" becomes "f9"; a wrong argument count gives
            // an empty action, which the list never holds.
            const std::string action = count(1, 1) ? Lower(a[0]) : "";
            if (std::find(std::begin(kPageActions), std::end(kPageActions), action) == std::end(kPageActions))
                return fail("page takes show, hide, up, down, left, right, enter, F9 or Tab");
            step.verb = StepVerb::Page;
            step.name = action;
        } else if (verb == "seek") {
            const auto t = count(1, 1) ? Number(a[0]) : std::nullopt;
            if (!t || *t < 0.0) return fail("seek takes a stage time");
            step.verb = StepVerb::Seek;
            step.seconds = *t;
        } else if (verb == "end") {
            // Any words after end are accepted and ignored.
            step.verb = StepVerb::End;
        } else {
            // The error quotes the verb as written, not lower-cased.
            return fail("unknown verb '" + w[1] + "'");
        }
        script.steps.push_back(step);
    }
    // Success leaves error empty.
    return script;
}

}  // namespace orvo::sim
