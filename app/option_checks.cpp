/*
 * Builds validators in CLI11's form: the returned lambda gives an empty string to accept a value,
 * or the message to show. The two for numbers share one strict parser.
 */
#include "app/option_checks.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// from_chars skips no blanks and takes no plus sign, and for an unsigned type no minus either, so
// "-1" fails instead of wrapping round.
template <class T>
bool parsedWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops quietly at the first odd character, so "12x" yields 12; comparing the end
    // refuses it.
    return error == std::errc() && stop == end;
}

}  // namespace

CLI::Validator finiteNumber(double min, double max) {
    const std::string wanted = fmt::format("a number from {} to {}", min, max);
    // Captured by copy, as the validator runs long after this call has returned.
    return CLI::Validator(
        [=](std::string& text) {
            double value = 0;
            if (parsedWhole(text, value) && std::isfinite(value) && value >= min && value <= max) {
                return std::string();
            }
            return fmt::format("expected {}, not '{}'", wanted, text);
        },
        "NUMBER");
}

CLI::Validator unsignedWholeNumber() {
    return CLI::Validator(
        [](std::string& text) {
            std::uint64_t value = 0;
            if (parsedWhole(text, value)) {
                // Changes the option's own text, so "010" goes on as "10".
                text = std::to_string(value);
                return std::string();
            }
            return fmt::format("expected a whole number from 0 to {}, not '{}'", UINT64_MAX, text);
        },
        "UINT");
}

CLI::Validator nonEmpty(const std::string& what) {
    return CLI::Validator(
        [=](std::string& text) {
            return text.empty() ? fmt::format("expected {}, not an empty text", what)
                                : std::string();
        },
        "");
}
