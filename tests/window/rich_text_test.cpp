/*
 * Checks the rich text parser by its output: styled runs for valid markup, unchanged text for
 * malformed markup, and colours from names or hex digits. The cases share no state, only a helper
 * that builds a run with nothing but its text set.
 */
#include "runtime/window/rich_text.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::TextRun;

TextRun run(std::string text) {
    TextRun made;
    made.text = std::move(text);
    return made;
}

TEST(RichText, TagsSplitTheTextIntoRunsAndNest) {
    const std::vector<TextRun> runs =
        engine::parseRichText("Go <color=red>fast <b>now</b></color> <size=40>!</size>");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], run("Go "));
    EXPECT_EQ(runs[1].text, "fast ");
    EXPECT_EQ(runs[1].color, Color::red());
    EXPECT_EQ(runs[2].text, "now");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[2].color, Color::red());
    EXPECT_EQ(runs[3], run(" "));
    EXPECT_EQ(runs[4].size, 40);
}

TEST(RichText, WhatIsNotMarkupStaysAsWritten) {
    for (const char* text : {"a < b", "<colour=red>x", "<color=nope>x", "x</b>", "<size=-3>x",
                             "<color=#12345>x", "<size=12"}) {
        std::string joined;
        // Joining the pieces lets the parser split literal text anywhere, as long as no character
        // is lost and no piece is styled.
        for (const TextRun& piece : engine::parseRichText(text)) {
            EXPECT_FALSE(piece.color || piece.size || piece.bold) << text;
            joined += piece.text;
        }
        EXPECT_EQ(joined, text);
    }
}

TEST(RichText, ColoursByNameAndByHexWithAlpha) {
    EXPECT_EQ(engine::parseColor("white"), Color::white());
    const std::optional<Color> half = engine::parseColor("#ff000080");
    ASSERT_TRUE(half);
    EXPECT_FLOAT_EQ(half->r, 1.0f);
    // Hex 80 is 128, and 128 / 255 is about 0.502, hence the tolerance.
    EXPECT_NEAR(half->a, 0.5f, 0.01f);
    EXPECT_FALSE(engine::parseColor("#gg0000"));
}

}  // namespace
