#pragma once
// "major.minor.patch" version texts of the plug-in's files, compared as three numbers.
#include <compare>
#include <string_view>

namespace orvo {

struct VersionTriple {
    int major = 0;
    int minor = 0;
    int patch = 0;
    auto operator<=>(const VersionTriple&) const = default;
};

// (0, 0, 0) unless the text starts with three dot-separated decimal numbers that each fit an int.
[[nodiscard]] VersionTriple ParseVersionTriple(std::string_view text);

}  // namespace orvo
