#include "settings/version_triple.h"

#include <charconv>
#include <system_error>

namespace orvo {
namespace {

// A run of decimal digits that fits an int; moves `at` past it.
bool ReadNumber(std::string_view text, size_t& at, int& value)
{
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || value < 0) return false;
    at += static_cast<size_t>(end - first);
    return true;
}

bool ReadDot(std::string_view text, size_t& at)
{
    if (at >= text.size() || text[at] != '.') return false;
    ++at;
    return true;
}

}  // namespace

VersionTriple ParseVersionTriple(std::string_view text)
{
    // Trailing text after the third number is allowed.
    VersionTriple v;
    size_t at = 0;
    if (ReadNumber(text, at, v.major) && ReadDot(text, at) && ReadNumber(text, at, v.minor) && ReadDot(text, at) &&
        ReadNumber(text, at, v.patch))
        return v;
    return {};
}

}  // namespace orvo
