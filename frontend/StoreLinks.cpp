/*
 * Builds store page addresses and hands addresses to the platform after checking them.
 * OpenAppDetails reads the application's identifier, AppDetailsPage joins it to the store address,
 * and Open runs IsOpenable before openURL. A true result means the address was handed over, not
 * that a page appeared.
 */
#include "frontend/StoreLinks.h"

#include <array>
#include <cctype>

#include "platform/application.h"
#include "platform/engine/log.h"

namespace {

constexpr std::string_view kDetailsPath = "/store/apps/details?id=";
constexpr std::string_view kSeparator = "://";
constexpr std::array<std::string_view, 3> kOpenableSchemes{"http", "https",
                                                           StoreLinks::kStoreScheme};

// Takes an unsigned char because std::isalnum is undefined for negative values other than EOF.
bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Lowers just `a`, so `b` must already be in lower case: "HTTPS" matches "https", but not the
// other way round.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

}  // namespace

std::string StoreLinks::PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char raw : value) {
        const auto c = static_cast<unsigned char>(raw);
        if (IsUnreserved(c)) {
            encoded += raw;
        } else {
            encoded += '%';
            // High four bits first, then the low four: a space, 0x20, becomes "%20".
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

// Trailing slashes go because the path begins with one. Encoding the identifier keeps a character
// such as '&' from starting another query parameter.
std::string StoreLinks::AppDetailsPage(std::string_view storeAddress, std::string_view identifier) {
    while (!storeAddress.empty() && storeAddress.back() == '/') storeAddress.remove_suffix(1);
    return std::string(storeAddress) + std::string(kDetailsPath) + PercentEncode(identifier);
}

bool StoreLinks::IsOpenable(std::string_view url) {
    for (const char c : url) {
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') return false;
    }
    const std::size_t separator = url.find(kSeparator);
    if (separator == std::string_view::npos || separator + kSeparator.size() == url.size()) {
        return false;
    }
    const std::string_view scheme = url.substr(0, separator);
    for (const std::string_view allowed : kOpenableSchemes) {
        if (SameLetters(scheme, allowed)) return true;
    }
    return false;
}

bool StoreLinks::Open(std::string_view url, std::string_view what) {
    if (!IsOpenable(url)) {
        engine::log::error("StoreLinks: not opening the " + std::string(what) +
                           ": only http, https and store addresses without spaces open");
        return false;
    }
    engine::application().openURL(url);
    return true;
}

bool StoreLinks::OpenAppDetails(std::string_view storeAddress, std::string_view who) {
    const std::string identifier = engine::application().identifier();
    if (identifier.empty()) {
        engine::log::error(std::string(who) +
                           ": the application has no identifier for its store page");
        return false;
    }
    return Open(AppDetailsPage(storeAddress, identifier), "store page");
}
