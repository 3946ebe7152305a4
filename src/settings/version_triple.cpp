#include "settings/version_triple.h"

#include <cstdio>
#include <string>

namespace orvo {

VersionTriple ParseVersionTriple(std::string_view text)
{
    // sscanf needs a terminated copy; trailing text after the third number is allowed.
    const std::string copy(text);
    VersionTriple v;
    char first = 0;
    char second = 0;
    if (std::sscanf(copy.c_str(), "%d%c%d%c%d", &v.major, &first, &v.minor, &second, &v.patch) != 5 ||
        first != '.' || second != '.')
        return {};
    return v;
}

}  // namespace orvo
