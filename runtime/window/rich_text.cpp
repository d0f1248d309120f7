/*
 * Splits marked-up text into runs of one look each, and reads colour values. The parser walks the
 * text once and gathers plain characters in pending_; a tag it accepts first emits them under the
 * look open so far, then changes the look. Each kind of tag is tracked by itself, so tags of
 * different kinds may overlap without nesting. A tag still open at the end applies to the rest of
 * the text.
 */
#include "runtime/window/rich_text.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

// 0xff8800 gives red 255 / 255 = 1, green 136 / 255 = 0.533 and blue 0.
Color fromBytes(std::uint32_t rgb, std::uint32_t alpha = 255) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            static_cast<float>(alpha) / 255.0f};
}

std::optional<std::uint32_t> hex(std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, fault] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The end check refuses trailing characters: "12zz" parses as 0x12 but stops early. Empty
    // input is a fault too.
    if (fault != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The state of open tags while parsing.
struct Look {
    // Stacks with the innermost open value last, so an end tag brings back the one around it.
    std::vector<Color> colors;
    std::vector<int> sizes;
    // Counters, so in <b><b>x</b>y</b> the y is still bold.
    int bold = 0;
    int italic = 0;
};

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::vector<TextRun> run() {
        std::size_t at = 0;
        while (at < text_.size()) {
            if (text_[at] == '<') {
                const std::size_t close = text_.find('>', at);
                // When a tag is refused only its '<' is taken as text, and the scan goes on right
                // after it. In "1 < 2 <b>x</b>" the first '<' pairs with the '>' of <b>; " 2 <b"
                // is refused, and the real <b> is still found.
                if (close != std::string_view::npos &&
                    apply(text_.substr(at + 1, close - at - 1))) {
                    at = close + 1;
                    continue;
                }
            }
            pending_ += text_[at++];
        }
        emit();
        // A member isn't moved out by a plain return, hence the move; it leaves the parser good
        // for one run.
        return std::move(runs_);
    }

  private:
    // Applies a tag's effect; false when it is not markup.
    bool apply(std::string_view tag) {
        // Each branch checks its tag before calling emit, so a refused tag doesn't split the run,
        // and calls emit before changing look_, so earlier text keeps its look.
        if (tag == "b" || tag == "i") {
            emit();
            ++(tag == "b" ? look_.bold : look_.italic);
            return true;
        }
        if (tag == "/b" || tag == "/i") {
            int& open = tag == "/b" ? look_.bold : look_.italic;
            if (open == 0) return false;
            emit();
            --open;
            return true;
        }
        if (tag == "/color" || tag == "/size") {
            const bool color = tag == "/color";
            if (color ? look_.colors.empty() : look_.sizes.empty()) return false;
            emit();
            if (color) {
                look_.colors.pop_back();
            } else {
                look_.sizes.pop_back();
            }
            return true;
        }
        if (tag.starts_with("color=")) {
            const std::optional<Color> color = parseColor(unquoted(tag.substr(6)));
            if (!color) return false;
            emit();
            look_.colors.push_back(*color);
            return true;
        }
        if (tag.starts_with("size=")) {
            const std::string_view digits = unquoted(tag.substr(5));
            int size = 0;
            const auto [end, fault] =
                std::from_chars(digits.data(), digits.data() + digits.size(), size);
            // Refuses "12px", a number too large for int, zero and negatives.
            if (fault != std::errc() || end != digits.data() + digits.size() || size <= 0) {
                return false;
            }
            emit();
            look_.sizes.push_back(size);
            return true;
        }
        return false;
    }

    static std::string_view unquoted(std::string_view value) {
        // The length check keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            return value.substr(1, value.size() - 2);
        }
        return value;
    }

    void emit() {
        // Adjacent tags make no empty runs, but runs of equal look aren't joined: "a<b></b>b"
        // gives two plain ones.
        if (pending_.empty()) return;
        TextRun run{std::move(pending_), std::nullopt, std::nullopt, look_.bold > 0,
                    look_.italic > 0};
        if (!look_.colors.empty()) run.color = look_.colors.back();
        if (!look_.sizes.empty()) run.size = look_.sizes.back();
        runs_.push_back(std::move(run));
        // A moved-from string has unspecified contents, so it is cleared before reuse.
        pending_.clear();
    }

    std::string_view text_;
    std::string pending_;
    Look look_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::optional<Color> parseColor(std::string_view value) {
    if (value.starts_with('#')) {
        const std::string_view digits = value.substr(1);
        // Fixing the length first also means the digits can't overflow 32 bits.
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        const std::optional<std::uint32_t> rgb = hex(digits.substr(0, 6));
        // Without its own digits alpha is 255; "#ff880080" gives 128 / 255, about 0.5.
        const std::optional<std::uint32_t> alpha =
            digits.size() == 8 ? hex(digits.substr(6)) : std::optional<std::uint32_t>(255);
        if (!rgb || !alpha) return std::nullopt;
        return fromBytes(*rgb, *alpha);
    }
    for (const NamedColor& named : kNamedColors) {
        // Case matters: "Red" isn't found.
        if (named.name == value) return fromBytes(named.rgb);
    }
    return std::nullopt;
}

std::vector<TextRun> parseRichText(std::string_view text) {
    return Parser(text).run();
}

std::vector<TextRun> plainText(std::string_view text) {
    // Empty text gives no runs, as with parseRichText.
    if (text.empty()) return {};
    TextRun run;
    run.text = std::string(text);
    return {run};
}

}  // namespace engine
