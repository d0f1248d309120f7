/*
 * Reads a configuration text as a number or a flag. The number readers take the text whole or give
 * 0, so "12abc" is 0, not 12.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "platform/remote_config.h"

namespace engine {

std::int64_t ConfigValue::longValue() const {
    std::int64_t value = 0;
    const char* end = text_.data() + text_.size();
    const auto [last, error] = std::from_chars(text_.data(), end, value);
    // A number beyond 64 bits sets error and also gives 0.
    return error == std::errc{} && last == end ? value : 0;
}

double ConfigValue::doubleValue() const {
    if (text_.empty()) return 0;
    char* last = nullptr;
    const double value = std::strtod(text_.c_str(), &last);
    return last == text_.c_str() + text_.size() ? value : 0;
}

// Case is ignored; every text outside these four words, the empty one included, is false.
bool ConfigValue::booleanValue() const {
    std::string lower = text_;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

}  // namespace engine
