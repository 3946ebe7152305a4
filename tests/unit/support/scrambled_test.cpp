/*
 * Tests UnscrambleInPlace, which XORs each byte with a repeating 8-byte key, and the ORVO_TEXT
 * literal, which reads back as plain text. A literal is unscrambled once into a block for each
 * thread: the same thread gets the same pointer again, and another thread gets its own block.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "support/scrambled.h"

namespace orvo {
namespace {

TEST(UnscrambleTest, AppliedTwiceRestoresTheInput)
{
    const std::string original = "Settings saved to the plug-in folder.";
    std::string text = original;
    // Byte i is XORed with key byte i mod 8, least significant byte first. Applying the same key
    // twice restores the input.
    UnscrambleInPlace(text.data(), text.size(), 0x0123456789ABCDEFULL);
    EXPECT_NE(text, original);
    EXPECT_EQ(static_cast<uint8_t>(text[0]), static_cast<uint8_t>('S' ^ 0xEF)) << "least significant key byte first";
    EXPECT_EQ(static_cast<uint8_t>(text[8]), static_cast<uint8_t>(original[8] ^ 0xEF)) << "key repeats every 8 bytes";
    UnscrambleInPlace(text.data(), text.size(), 0x0123456789ABCDEFULL);
    EXPECT_EQ(text, original);
}

TEST(UnscrambleTest, ZeroLengthDoesNothing)
{
    char text[] = "abc";
    // A length of zero leaves the buffer untouched even with an all-ones key.
    UnscrambleInPlace(text, 0, ~0ULL);
    EXPECT_STREQ(text, "abc");
}

const char* Greeting() { return ORVO_TEXT("Hello from the camera"); }

TEST(ScrambledLiteralTest, ReadsBackPlainAndStaysStable)
{
    const char* first = Greeting();
    EXPECT_STREQ(first, "Hello from the camera");
    // A repeat call on the same thread returns the same pointer rather than a new decoding.
    EXPECT_EQ(Greeting(), first) << "one block per thread, unscrambled once";
    EXPECT_STREQ(Greeting(), "Hello from the camera");
}

TEST(ScrambledLiteralTest, EachThreadHasItsOwnCopy)
{
    const char* mine = Greeting();
    const char* theirs = nullptr;
    std::string theirText;
    // The text is copied inside the worker because the pointer refers to that thread's own block.
    std::thread worker([&] {
        theirs = Greeting();
        theirText = theirs;
    });
    worker.join();
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(theirText, "Hello from the camera");
}

}  // namespace
}  // namespace orvo
