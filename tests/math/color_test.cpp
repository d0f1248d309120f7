/*
 * Checks the named colours, the default alpha and the clamped interpolation of Color, using exact
 * comparisons.
 */
#include "platform/math/color.h"

#include <gtest/gtest.h>

#include "math/near.h"

namespace engine {
namespace {

TEST(Color, ThreeChannelsAreOpaqueButClearIsTransparent) {
    EXPECT_EQ((Color{1.0f, 0.0f, 0.0f}), Color::red());
    EXPECT_EQ(Color{}, Color::black());
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color::yellow(), (Color{1.0f, 1.0f, 0.0f, 1.0f}));
}

TEST(Color, LerpClampsAndInterpolatesAlpha) {
    EXPECT_EQ(lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // Alpha runs from 0 to 1 here, so it reaches 0.25 along with the other channels.
    EXPECT_EQ(lerp(Color::clear(), Color::white(), 0.25f), (Color{0.25f, 0.25f, 0.25f, 0.25f}));
    // Factors of 3 and -1 are clamped to 1 and 0, giving the end colours themselves.
    EXPECT_EQ(lerp(Color::red(), Color::blue(), 3.0f), Color::blue());
    EXPECT_EQ(lerp(Color::red(), Color::blue(), -1.0f), Color::red());
    EXPECT_EQ(toColor(toVector4(Color::green())), Color::green());
}

}  // namespace
}  // namespace engine
