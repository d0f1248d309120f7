/*
 * Checks the number formatting, smoothing, distance and random helpers of Utils, mostly at their
 * edge cases.
 */
#include "gameplay/Utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "math/near.h"
#include "platform/math/random.h"

namespace {

using engine::Vector3;

TEST(Utils, FormatSpaceNumberGroupsDigitsInThreesWithSpaces) {
    struct Case {
        int number;
        const char* text;
    };
    // INT_MIN is here because its magnitude does not fit in an int, so negating it before grouping
    // would overflow.
    const Case cases[] = {
        {1234567, "1 234 567"},
        {950, "950"},
        {-1200, "-1 200"},
        {0, "0"},
        {1000, "1 000"},
        {-999, "-999"},
        {100000, "100 000"},
        {INT_MAX, "2 147 483 647"},
        {INT_MIN, "-2 147 483 648"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::FormatSpaceNumber(c.number), c.text);
}

TEST(Utils, SmoothVectorMovesOnlyTheHorizontalComponentsAPartOfTheWay) {
    // Each step is the gap divided by 6: x moves 0.6 / 6 = 0.1 and z moves -1.2 / 6 = -0.2, while
    // y stays at 1.
    const Vector3 smoothed = Utils::SmoothVector({0, 1, 0}, {0.6f, 0.2f, -1.2f}, 6);
    EXPECT_TRUE(engine::test::near(smoothed, {0.1f, 1, -0.2f}));
    // Closer than a thousandth: left where it is rather than crept toward.
    const Vector3 close = Utils::SmoothVector({0.5f, 0, 0.5f}, {0.5009f, 0, 0.4f}, 6);
    EXPECT_EQ(close.x, 0.5f);
    EXPECT_FLOAT_EQ(close.z, 0.5f - 0.1f / 6);
    // A zero speed would divide by zero; it lands on the target instead.
    EXPECT_TRUE(engine::test::near(Utils::SmoothVector({0, 1, 0}, {1, 0, 1}, 0), {1, 1, 1}));
}

TEST(Utils, DistanceFastAddsTheHorizontalGaps) {
    // |1 + 2| + |2 - 6| = 7, where the straight-line distance would be 5; the height gap of 57
    // does not count.
    EXPECT_FLOAT_EQ(Utils::DistanceFast({1, 50, 2}, {-2, -7, 6}), 7.0f);
}

TEST(Utils, RandomNumbersCoverTheirWholeRangeAndNothingElse) {
    // The fixed seed makes the draws repeatable, so the coverage check cannot fail now and then.
    engine::Random::seed(7);
    std::set<int> draws;
    std::set<int> signs;
    for (int i = 0; i < 500; ++i) {
        draws.insert(Utils::nbRandom(0, 4));
        signs.insert(Utils::nbRandomSens());
    }
    EXPECT_EQ(draws, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(signs, (std::set<int>{-1, 1}));
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Utils::nbRandom(3, 3), 3);
    EXPECT_EQ(Utils::nbRandom(5, 2), 5);
}

}  // namespace
