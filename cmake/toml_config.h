#pragma once
// Seen by every source before any toml++ header (forced in by cmake/third_party.cmake).
// toml++ checks some of the text it is given with assertions (a table header such as "[!]"
// stops a debug build) and reaches its own parse error only when they are off, as in the
// shipped build. Every build takes that error path, so a typo in a user's file never stops
// the host.
#define TOML_ASSERT(expr) static_cast<void>(0)
