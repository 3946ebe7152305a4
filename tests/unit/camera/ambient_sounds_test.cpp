/*
 * Tests AmbientSounds against the fake sound layer, with cue files written into a temporary
 * folder. Each test resets the fake after registration and then checks which play and stop
 * requests the calls cause: Select, Toggle, Advance, Update with the live-run flag, and
 * StopAndDisable. Other tests check missing files and out-of-range indices.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "camera/ambient_sounds.h"
#include "platform/fake/fake_sound.h"
#include "support/folders.h"
#include "test_support.h"

namespace orvo {
namespace {

class AmbientSoundsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSound();
        // Only the files' presence matters here; they hold just a four-byte header word.
        for (const char* name : {"heli1.wav", "heli2.wav", "crowd1.wav"}) test::WriteText(folder.File(name), "RIFF");
    }

    void Register()
    {
        sounds.RegisterCues(folder.Path());
        // Clears requests made during registration so later counts start at zero.
        fake::ResetSound();
    }

    [[nodiscard]] std::string Cue(const char* name) const { return JoinPath(folder.Path(), name); }

    test::TempFolder folder;
    AmbientSounds sounds;
};

TEST_F(AmbientSoundsTest, CuesAreRegisteredInOrderAndStartOff)
{
    // A missing file keeps its slot with an empty path but the same fileName, so cue indices stay
    // fixed.
    std::filesystem::remove(folder.File("heli2.wav"));
    sounds.RegisterCues(folder.Path());
    ASSERT_EQ(sounds.cues.size(), 3u);
    EXPECT_EQ(sounds.cues[0].path, Cue("heli1.wav"));
    EXPECT_EQ(sounds.cues[1].path, "");
    EXPECT_EQ(sounds.cues[1].fileName, "heli2.wav");
    EXPECT_EQ(sounds.cues[2].fileName, "crowd1.wav");
    EXPECT_FALSE(sounds.IsPlaying());
    EXPECT_TRUE(fake::Sound().requests.empty());
}

TEST_F(AmbientSoundsTest, ToggleStartsAndSilencesTheSelectedCue)
{
    Register();
    sounds.Select(2);
    EXPECT_TRUE(fake::Sound().requests.empty());  // choosing while off plays nothing
    sounds.Toggle();
    EXPECT_TRUE(sounds.IsPlaying());
    EXPECT_EQ(fake::Sound().looping, Cue("crowd1.wav"));
    sounds.Toggle();
    EXPECT_FALSE(sounds.IsPlaying());
    EXPECT_EQ(fake::Sound().looping, "");
}

TEST_F(AmbientSoundsTest, SelectingSwitchesAPlayingCueAndIgnoresIndicesOutOfRange)
{
    Register();
    sounds.Toggle();
    sounds.Select(1);
    EXPECT_EQ(fake::Sound().looping, Cue("heli2.wav"));
    const size_t requests = fake::Sound().requests.size();
    // Three is one past the last of the three cues; none of these indices changes the selection or
    // sends a request.
    for (int32_t index : {3, -1, 100}) {
        sounds.Select(index);
        EXPECT_EQ(sounds.selected, 1);
    }
    EXPECT_EQ(fake::Sound().requests.size(), requests);
    // With three cues, two steps from index 1 wrap around: 1 to 2, then 2 to 0.
    sounds.Advance();
    sounds.Advance();
    EXPECT_EQ(sounds.selected, 0);
    EXPECT_EQ(fake::Sound().looping, Cue("heli1.wav"));
}

TEST_F(AmbientSoundsTest, LeavingTheLiveRunSilencesAndResumingRestartsTheSameCue)
{
    Register();
    sounds.Select(1);
    sounds.Toggle();
    sounds.Update(true);
    EXPECT_EQ(fake::Sound().PlayCount(), 1u);  // nothing to do while it plays

    sounds.Update(false);
    // A second update while paused sends no second stop.
    sounds.Update(false);
    EXPECT_EQ(fake::Sound().StopCount(), 1u);
    EXPECT_EQ(fake::Sound().looping, "");
    // Pausing silences the sound but keeps the cue switched on, so it restarts on resume.
    EXPECT_TRUE(sounds.IsPlaying());  // the menu still shows it on

    sounds.Update(true);
    EXPECT_EQ(fake::Sound().PlayCount(), 2u);
    EXPECT_EQ(fake::Sound().looping, Cue("heli2.wav"));
    sounds.Update(true);
    EXPECT_EQ(fake::Sound().PlayCount(), 2u);
}

TEST_F(AmbientSoundsTest, StopAndDisableLeavesTheCueOffThroughPauses)
{
    Register();
    sounds.Toggle();
    sounds.Update(false);
    // Disabling while paused must keep the later resume from playing again.
    sounds.StopAndDisable();
    EXPECT_FALSE(sounds.IsPlaying());
    sounds.Update(true);
    EXPECT_EQ(fake::Sound().looping, "");
    EXPECT_EQ(fake::Sound().PlayCount(), 1u);

    fake::ResetSound();
    sounds.StopAndDisable();  // nothing playing: no request
    EXPECT_TRUE(fake::Sound().requests.empty());
}

TEST_F(AmbientSoundsTest, MissingFilePlaysNothingAndLeavesTheCueOff)
{
    std::filesystem::remove(folder.File("crowd1.wav"));
    Register();
    sounds.Select(2);
    sounds.Toggle();
    EXPECT_FALSE(sounds.IsPlaying());
    EXPECT_EQ(fake::Sound().PlayCount(), 0u);

    // Switching a playing cue over to the missing one silences the old one too.
    sounds.Select(0);
    sounds.Toggle();
    sounds.Select(2);
    EXPECT_FALSE(sounds.IsPlaying());
    EXPECT_EQ(fake::Sound().looping, "");
}

}  // namespace
}  // namespace orvo
