/*
 * Checks that a bar's image fills at a steady 0.6 per second up to a percentage, and starts again
 * from empty on a new value or when shown again.
 */
#include "gameplay/filled.h"

#include <gtest/gtest.h>

#include "platform/engine/objects.h"
#include "platform/ui/image.h"
#include "support/game_test.h"
#include "support/hidden_object.h"

namespace engine::testing {
namespace {

class StatBar : public testing_support::GameTest {
  protected:
    // The bar is built under a hidden root and activated last, so its fill image already exists
    // when the bar is enabled.
    StatBar() {
        bar = &root.addComponent<filled>();
        fill = &createObject("Fill", &root.transform()).addComponent<ui::Image>();
        fill->setFillAmount(0);
        root.setActive(true);
    }
    GameObject& root = *testing_support::hidden("Bar", nullptr);
    filled* bar = nullptr;
    ui::Image* fill = nullptr;
};

TEST_F(StatBar, ANewValueFillsTheBarFromEmptyAtSixTenthsASecond) {
    seconds(2);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.011f);  // the default 50 percent
    bar->SetEndpoint(80);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    seconds(0.65);
    // 0.65 s at 0.6 per second is 0.39. The tolerance is just over the 0.6 / 60 = 0.01 that one
    // frame of 1/60 s adds.
    EXPECT_NEAR(fill->fillAmount(), 0.39f, 0.011f);
    seconds(0.7);  // about 1.33 s in all
    EXPECT_NEAR(fill->fillAmount(), 0.8f, 0.011f);
    seconds(1);
    EXPECT_NEAR(fill->fillAmount(), 0.8f, 0.011f);
}

TEST_F(StatBar, HidingTheBarEmptiesItAndShowingItFillsItAgain) {
    seconds(2);
    root.setActive(false);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    root.setActive(true);
    seconds(0.5);
    EXPECT_NEAR(fill->fillAmount(), 0.3f, 0.011f);
}

}  // namespace
}  // namespace engine::testing
