/*
 * Checks that tilting the device moves an image sideways at a fixed speed once the tilt passes a
 * threshold.
 */
#include "frontend/MoveImageOnTilt.h"

#include <gtest/gtest.h>

#include "platform/engine/objects.h"
#include "platform/ui/image.h"
#include "support/game_test.h"

namespace {

class MoveImageOnTiltTest : public testing_support::GameTest {};

TEST_F(MoveImageOnTiltTest, TheImageDriftsOnlyPastHalfAGEitherWay) {
    struct Row {
        float tilt;
        float drift;  // canvas pixels in a second at 5 a second
    };
    // Exactly half a g on either side must not move the image. Past it the speed does not grow
    // with the tilt: 0.6 and 0.9 both give 5 pixels.
    for (const Row& row :
         {Row{-0.6f, -5.0f}, Row{-0.5f, 0.0f}, Row{0.0f, 0.0f}, Row{0.5f, 0.0f}, Row{0.9f, 5.0f}}) {
        SCOPED_TRACE(row.tilt);
        engine::GameObject& object = engine::createObject("TiltBadge");
        auto& image = object.addComponent<engine::ui::Image>();
        object.addComponent<MoveImageOnTilt>();
        services.input.setAcceleration({row.tilt, 0.0f, -0.8f});
        frames(1);  // started
        const float before = image.rect().position.x;
        seconds(1.0);
        EXPECT_NEAR(image.rect().position.x - before, row.drift, 0.1f);
        // Removed at once, so the next row starts with a new image.
        engine::destroyImmediate(object);
    }
}

}  // namespace
