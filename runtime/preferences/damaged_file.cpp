#include "runtime/preferences/damaged_file.h"

#include <ctime>
#include <system_error>

namespace engine {
namespace {

std::string utcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// A name not taken yet: two recoveries within one second must not overwrite each other.
std::filesystem::path freeName(const std::filesystem::path& file, const std::string& stamp) {
    const std::string stem = file.stem().string() + ".damaged-" + stamp;
    std::filesystem::path target = file.parent_path() / (stem + file.extension().string());
    for (int n = 2;
         std::filesystem::exists(target) || std::filesystem::exists(withSuffix(target, "-wal"));
         ++n) {
        target = file.parent_path() / (stem + "-" + std::to_string(n) + file.extension().string());
    }
    return target;
}

}  // namespace

std::filesystem::path moveDamagedAside(const std::filesystem::path& file,
                                       std::chrono::system_clock::time_point now,
                                       std::string& error) {
    const std::filesystem::path target = freeName(file, utcStamp(now));
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* companion : {"-wal", "-shm"}) {
        // A companion may well be absent; a present one must not stay behind to be
        // replayed into the fresh store.
        if (std::filesystem::exists(withSuffix(file, companion), ec)) {
            std::filesystem::rename(withSuffix(file, companion), withSuffix(target, companion), ec);
        }
        if (ec) {
            error = ec.message();
            return {};
        }
    }
    return target;
}

}  // namespace engine
