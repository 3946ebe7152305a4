/*
 * Undoes the compile-time scrambling in place, one byte at a time: byte 9 uses key byte 9 mod 8,
 * the second-lowest.
 */
#include "support/scrambled.h"

namespace orvo {

void UnscrambleInPlace(char* buffer, uint64_t length, uint64_t key)
{
    for (uint64_t i = 0; i < length; ++i)
        buffer[i] = static_cast<char>(buffer[i] ^ static_cast<char>((key >> (8 * (i % 8))) & 0xFF));
}

}  // namespace orvo
