/*
 * Checks that a frame meter fills its label only after some frames on the stage, and keeps the
 * last reading once removed.
 */
#include "Tarnix/tools/FPS.h"

#include "platform/stage/Stage.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace pelvorn {
namespace {

TEST(FPS, MeasuresOnlyWhileOnTheStage) {
    TestPlatform device;
    FPS meter(3);
    device.step(10);
    platform().stage().addChild(meter);
    // Three frames on the stage are not yet enough for a reading.
    device.step(3);
    EXPECT_EQ(meter.label.text(), "");

    device.host().advance(40);
    device.step();
    EXPECT_THAT(meter.label.text(), testing::MatchesRegex("33fps\n[0-9.]+ mb"));

    meter.removeFromParent();
    device.step(10);
    EXPECT_THAT(meter.label.text(), testing::StartsWith("33fps"));
}

} // namespace
} // namespace pelvorn
