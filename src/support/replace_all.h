#pragma once
// Plain-text replacement for texts that carry placeholders ("{FreeCamera}", "{slot}").
#include <string>
#include <string_view>

namespace orvo {

// Every non-overlapping occurrence of from, left to right; the replacement is not searched again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace orvo
