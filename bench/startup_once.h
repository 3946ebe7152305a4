#pragma once
#include <string>

namespace orvo::bench {

// In this process: the replacement host, the factory and the first name query over hostFolder;
// returns the nanoseconds from the factory call to the name query's return.
long long StartupOnce(const std::string& hostFolder);

}  // namespace orvo::bench
