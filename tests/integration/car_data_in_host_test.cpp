// The real plug-in reads the replacement host's car list and car files on stage load.
#include <gtest/gtest.h>

#include "host_contract/host_layout.h"
#include "session.h"

namespace orvo {
namespace {

TEST(CarDataInHost, StageLoadReadsTheCarFileTheHostsCarListNames)
{
    test::Session& s = test::StartedSession();
    const uint32_t carIndex = s.host.Objects().gameModeBlock + host_layout::kCarIndex;

    s.host.Write<int32_t>(carIndex, 1);
    s.code.StoreGameMode(10);
    EXPECT_TRUE(test::LogContains("Car 1: camera points from "));
    EXPECT_TRUE(test::LogContains("coupe.ini"));

    s.host.Write<int32_t>(carIndex, 2);
    s.code.StoreGameMode(10);
    EXPECT_TRUE(test::LogContains("Car file has no AnchorOffsets in section [View]")) << "this car keeps the standard anchor";

    s.host.Write<int32_t>(carIndex, 9);
    s.code.StoreGameMode(10);
    EXPECT_TRUE(test::LogContains("Car list names no car file for car 9"));
    s.host.Write<int32_t>(carIndex, 0);
}

}  // namespace
}  // namespace orvo
