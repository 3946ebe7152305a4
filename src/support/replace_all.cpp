#include "support/replace_all.h"

namespace orvo {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // An empty pattern is ignored, since it would match at every position.
    if (from.empty()) return;
    // The search resumes after the inserted text, so replacing "a" with "aa" in "a" gives "aa" and
    // stops.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace orvo
