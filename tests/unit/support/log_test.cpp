/*
 * Tests the log file against a fake platform that supplies the time-prefix text, can make the time
 * formatter fail, and can run a hook just before the log's lock is taken. The fixture seeds the
 * file with an older line before OpenLog, so every exact line count here also shows that opening
 * starts the file afresh. The tests cover the message length limit, the overall line limit,
 * counting under the lock, concurrent writers and behaviour after close or a failed open.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "support/log.h"
#include "test_support.h"

namespace orvo {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSystem();
        // A fixed time text, including its trailing space, makes each line's prefix predictable.
        fake::System().localTimeText = "09:05:07 ";
        test::WriteText(path, "a line from an earlier run\n");
        OpenLog(path.c_str());
    }
    void TearDown() override { CloseLog(); }

    test::TempFolder folder;
    std::string path = folder.File("Orvo.log");
};

TEST_F(LogTest, EachRunStartsAFreshFileWithTimePrefixedLines)
{
    LogWrite("first %d", 1);
    LogWrite("second %s", "line");
    const auto lines = test::ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "09:05:07 first 1");
    EXPECT_EQ(lines[1], "09:05:07 second line");
}

TEST_F(LogTest, MessageLengthLimit)
{
    // A 4095-character message fits. At 4096 the message is dropped and only the time prefix is
    // written.
    const std::string fits(4095, 'x');
    const std::string tooLong(4096, 'y');
    LogWrite("%s", fits.c_str());
    LogWrite("%s", tooLong.c_str());
    const auto lines = test::ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "09:05:07 " + fits);
    EXPECT_EQ(lines[1], "09:05:07 ") << "an over-long message leaves only the time prefix";
}

TEST_F(LogTest, FailingTimeFormatterLeavesNoPrefix)
{
    // When the time formatter fails, the line is written with no prefix at all.
    fake::System().localTimeFails = true;
    LogWrite("plain");
    EXPECT_EQ(test::ReadLines(path).at(0), "plain");
}

TEST_F(LogTest, StopsAfterTheLineLimit)
{
    // kLogLineLimit + 1 lines are written, numbered from 0, and the last one kept is 65534. The
    // limit is therefore 65535 lines, and the extra line is dropped.
    for (uint32_t i = 0; i < kLogLineLimit + 1; ++i) LogWrite("%u", i);
    const auto lines = test::ReadLines(path);
    ASSERT_EQ(lines.size(), kLogLineLimit);
    EXPECT_EQ(lines.back(), "09:05:07 65534");
}

TEST_F(LogTest, TheLineIsCountedOnlyOnceTheLockIsHeld)
{
    // Counted before the lock, a line of another thread could slip past the limit.
    uint32_t countWhenLocking = 99;
    // The hook runs just before the lock is taken, so the count it sees must still be 0 for the
    // first line.
    fake::System().beforeLock = [&] { countWhenLocking = LogLineCount(); };
    LogWrite("one");
    fake::System().beforeLock = nullptr;
    EXPECT_EQ(countWhenLocking, 0u);
    EXPECT_EQ(LogLineCount(), 1u);
}

TEST_F(LogTest, WritersOnSeveralThreadsShareTheLineLimitExactly)
{
    // The window procedure logs from its own thread: no count may be lost or taken twice.
    std::vector<std::thread> writers;
    // Four threads each write half the limit, twice the limit in total. Exactly the limit must be
    // written and counted, with none lost or counted twice.
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            for (uint32_t i = 0; i < kLogLineLimit / 2; ++i) LogWrite("%d %u", t, i);
        });
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(test::ReadLines(path).size(), kLogLineLimit);
    EXPECT_EQ(LogLineCount(), kLogLineLimit);
}

TEST_F(LogTest, NothingIsWrittenAfterClose)
{
    LogWrite("before");
    // TearDown calls CloseLog again after this, so closing twice must be tolerated.
    CloseLog();
    EXPECT_FALSE(LogIsOpen());
    LogWrite("after");
    EXPECT_EQ(test::ReadLines(path).size(), 1u);
}

TEST(LogOpenTest, AnUncreatableFileLeavesLoggingOff)
{
    test::TempFolder folder;
    // The folder does not exist, so the file cannot be created. The LogWrite that follows must
    // simply drop its message.
    OpenLog(folder.File("missing-folder/Orvo.log").c_str());
    EXPECT_FALSE(LogIsOpen());
    LogWrite("dropped");
}

}  // namespace
}  // namespace orvo
