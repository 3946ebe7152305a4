// The process environment a test sets.
#include <cstring>

#include "platform/fake/fake_platform.h"
#include "platform/process.h"

namespace orvo {

std::map<std::string, std::string>& fake::Environment()
{
    static std::map<std::string, std::string> environment;
    return environment;
}

bool platform::EnvironmentValue(const char* name, char* out, size_t capacity)
{
    const auto& environment = fake::Environment();
    // A null name looks nothing up and ends as not found.
    const auto found = name ? environment.find(name) : environment.end();
    // The value must fit with its terminator: a value of capacity bytes or more fails and leaves
    // out untouched.
    if (!out || capacity == 0 || found == environment.end() || found->second.size() >= capacity) return false;
    std::memcpy(out, found->second.c_str(), found->second.size() + 1);
    return true;
}

}  // namespace orvo
