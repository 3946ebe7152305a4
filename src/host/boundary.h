#pragma once
// Every entry the host can reach runs its body through here: nothing may escape into host code.
#include <exception>
#include <utility>

#include "support/log.h"

namespace orvo {

void LogEscapedError(const char* entry, const char* what) noexcept;

template <class Body>
void GuardHostEntry(const char* entry, Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& error) {
        LogEscapedError(entry, error.what());
    } catch (...) {
        LogEscapedError(entry, nullptr);
    }
}

template <class Result, class Body>
Result GuardHostEntry(const char* entry, Result fallback, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& error) {
        LogEscapedError(entry, error.what());
    } catch (...) {
        LogEscapedError(entry, nullptr);
    }
    return fallback;
}

}  // namespace orvo
