#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace engine {

// A stretch of text with one look. Unset colour and size: the text's own.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    std::optional<int> size;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a text with markup into runs: <color=NAME> or <color=#RRGGBB[AA]>,
// <size=N>, <b> and <i>, each closed by its end tag (</color>, </size>, </b>,
// </i>) and nesting. A tag the markup does not know, a malformed value, or an
// end tag with nothing open is kept as plain text, as written.
std::vector<TextRun> parseRichText(std::string_view text);
// The whole text as one run, markup and all.
std::vector<TextRun> plainText(std::string_view text);

// "red", "#ff8800", "#ff880080"; the named colours are the usual web names
// (aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, gray,
// lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver,
// teal, white, yellow).
std::optional<Color> parseColor(std::string_view value);

}  // namespace engine
