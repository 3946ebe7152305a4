// The path camera tells the player what its take is doing: recording, recorded, playing back,
// ended. The notices' words come from the catalogue; here a small one stands in for it.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "camera/camera_modes.h"
#include "engine_fixture.h"
#include "recording_events.h"
#include "settings/text_catalogue.h"

namespace orvo {
namespace {

constexpr double kFps = 30.0;

class TakeNoticesTest : public test::EngineFixture {
protected:
    void SetUp() override
    {
        engine.SetEvents(&events);
        LoadTextCatalogueText(
            "[Notices]\n"
            "recording = \"recording\"\n"
            "takeRecorded = \"recorded {seconds}\"\n"
            "takeFull = \"full {seconds}\"\n"
            "playing = \"playing\"\n"
            "takeEnded = \"ended\"\n");
    }

    [[nodiscard]] const test::RecordingEvents::Notice& Last() const { return events.notices.back(); }

    test::RecordingEvents events;
};

TEST_F(TakeNoticesTest, RecordingThenPlaybackThenItsEnd)
{
    SwitchOn(8);
    engine.ModeAt(8).Action(0);
    ASSERT_TRUE(engine.path.recording);
    EXPECT_EQ(Last().text, "recording");
    EXPECT_EQ(Last().seconds, FLT_MAX) << "stays while the take runs";

    RunUntil(3.0, kFps, [&](double) { engine.view.position.x += 0.1f; });
    engine.ModeAt(8).Action(0);
    EXPECT_FALSE(engine.path.recording);
    ASSERT_EQ(Last().text.rfind("recorded ", 0), 0u) << Last().text;
    EXPECT_NEAR(std::stof(Last().text.substr(9)), 3.0f, 0.15f) << "the take's length";

    // The replay from the start: the take plays while the replay is inside it.
    const size_t before = events.notices.size();
    Rewind();
    Automatic();
    RunUntil(1.0, kFps);
    ASSERT_GT(events.notices.size(), before);
    EXPECT_EQ(Last().text, "playing");
    EXPECT_EQ(Last().seconds, FLT_MAX);
    const size_t playing = events.notices.size();
    RunUntil(2.5, kFps);
    EXPECT_EQ(events.notices.size(), playing) << "said once, not every frame";
    RunUntil(4.0, kFps);
    EXPECT_EQ(Last().text, "ended");
    EXPECT_LT(Last().seconds, FLT_MAX);
}

TEST_F(TakeNoticesTest, TakingTheCameraOverPutsThePlaybackNoticeAway)
{
    SwitchOn(8);
    engine.ModeAt(8).Action(0);
    RunUntil(2.0, kFps);
    engine.ModeAt(8).Action(0);
    Rewind();
    Automatic();
    RunUntil(0.5, kFps);
    ASSERT_EQ(Last().text, "playing");
    engine.ToggleAutomaticMode();
    RunUntil(1.0, kFps);
    EXPECT_EQ(Last().text, "");
    EXPECT_EQ(Last().seconds, 0.0f);
}

}  // namespace
}  // namespace orvo
