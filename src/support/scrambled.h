#pragma once
// Texts kept scrambled in the binary and unscrambled on first use, once per thread.
//
//   const char* name = ORVO_TEXT("Camera presets");
//
// The literal is scrambled at compile time (XOR with a key derived from its position in the
// source), so the binary holds only scrambled bytes; each thread gets its own plain copy the
// first time it reaches the call site.
#include <array>
#include <cstddef>
#include <cstdint>

namespace orvo {

// XOR each byte with the key byte at position i mod 8, least significant first. Self-inverse.
void UnscrambleInPlace(char* buffer, uint64_t length, uint64_t key);

namespace scrambled_detail {

[[nodiscard]] consteval uint64_t MixKey(uint64_t seed)
{
    // splitmix64: spreads line numbers over all eight key bytes.
    uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z = z ^ (z >> 31);
    return z == 0 ? 0x5A5A5A5A5A5A5A5AULL : z;
}

template <size_t N>
struct ScrambledBytes {
    std::array<char, N> bytes{};
};

template <size_t N>
[[nodiscard]] consteval ScrambledBytes<N> Scramble(const char (&text)[N + 1], uint64_t key)
{
    ScrambledBytes<N> out;
    for (size_t i = 0; i < N; ++i)
        out.bytes[i] = static_cast<char>(text[i] ^ static_cast<char>((key >> (8 * (i % 8))) & 0xFF));
    return out;
}

// Per-thread storage of one text: N bytes, then the pending byte that becomes the terminator.
template <size_t N>
struct ScrambledLiteral {
    char block[N + 1];
    bool initialised = false;

    const char* Get(const ScrambledBytes<N>& source, uint64_t key)
    {
        if (!initialised) {
            initialised = true;
            for (size_t i = 0; i < N; ++i) block[i] = source.bytes[i];
            block[N] = 1;
        }
        if (block[N] != 0) {
            UnscrambleInPlace(block, N, key);
            block[N] = 0;
        }
        return block;
    }
};

}  // namespace scrambled_detail
}  // namespace orvo

#define ORVO_TEXT(literal)                                                                        \
    ([]() -> const char* {                                                                        \
        constexpr size_t kLength = sizeof(literal) - 1;                                           \
        constexpr uint64_t kKey = ::orvo::scrambled_detail::MixKey(__LINE__ * 2654435761ULL +     \
                                                                    __COUNTER__ + kLength);       \
        static constexpr auto kScrambled =                                                        \
            ::orvo::scrambled_detail::Scramble<kLength>(literal, kKey);                           \
        thread_local ::orvo::scrambled_detail::ScrambledLiteral<kLength> text;                    \
        return text.Get(kScrambled, kKey);                                                        \
    }())
