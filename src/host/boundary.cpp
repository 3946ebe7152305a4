/*
 * Logs an error caught at a host entry; a throw from the logging itself is swallowed, so nothing
 * leaves this noexcept function.
 */
#include "host/boundary.h"

#include "support/scrambled.h"

namespace orvo {

void LogEscapedError(const char* entry, const char* what) noexcept
{
    try {
        LogWrite(ORVO_TEXT("%s stopped on an error and the game carries on: %s"), entry,
                 what ? what : ORVO_TEXT("unknown error"));
    } catch (...) {
    }
}

}  // namespace orvo
