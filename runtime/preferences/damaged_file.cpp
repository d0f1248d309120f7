/*
 * Moves a database and its companion files to a time-stamped name in the same folder, in such a
 * way that an interrupted move can be finished later. moveDamagedAside() picks a free name, writes
 * it into a note, renames the files and removes the note; finishSetAside() reads that note back
 * and runs the same renames again. A rename is skipped when its source is gone or its target is
 * taken, which is what makes the sequence repeatable. Call finishSetAside() before opening the
 * file, since a half-moved set has its parts under two names.
 */
#include "runtime/preferences/damaged_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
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

// For save-data.sqlite this is save-data.aside. There is one note per stem, so starting a new
// set-aside overwrites the note of an unfinished one.
std::filesystem::path noteOf(const std::filesystem::path& file) {
    return file.parent_path() / (file.stem().string() + ".aside");
}

// Companions count as well: a set moved after its database was lost occupies a name without any
// file at the name itself.
bool setExists(const std::filesystem::path& file) {
    return isPresent(file) || anyCompanionPresent(file);
}

// A name not taken yet: two recoveries within one second must not overwrite each other.
std::filesystem::path freeName(const std::filesystem::path& file, const std::string& stamp) {
    const std::string stem = file.stem().string() + ".damaged-" + stamp;
    std::filesystem::path target = file.parent_path() / (stem + file.extension().string());
    // The second set of the same second gets "-2", the third "-3". The number goes before the
    // extension, so companion suffixes still end the name.
    for (int n = 2; setExists(target); ++n) {
        target = file.parent_path() / (stem + "-" + std::to_string(n) + file.extension().string());
    }
    return target;
}

// A set-aside name that this folder's own note may hold: nothing else is ever moved.
bool isAsideName(const std::filesystem::path& file, const std::string& name) {
    const std::string prefix = file.stem().string() + ".damaged-";
    const std::string extension = file.extension().string();
    // The size test demands at least one character between prefix and extension, and the ban on a
    // slash keeps the target in this folder.
    return name.size() > prefix.size() + extension.size() && name.starts_with(prefix) &&
           name.ends_with(extension) && name.find('/') == std::string::npos;
}

bool writeNote(const std::filesystem::path& note, const std::string& name, std::string& error) {
    const int fd = ::open(note.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::string line = name + "\n";
    // The tests stop at the first failure, so this is true only after the whole line was written
    // and synced.
    const bool written =
        fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
        fsync(fd) == 0;
    // Read before close(), which may set errno itself.
    if (!written) error = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    // Syncing the note does not cover its folder entry: a power cut could otherwise lose the note
    // but keep the renames it announces.
    if (written) syncFolder(note.parent_path());
    return written;
}

// The database first: should the note ever be lost, a log left behind has no
// database to be replayed into, and a fresh start sets it aside too.
bool moveSet(const std::filesystem::path& file, const std::filesystem::path& target,
             std::string& error) {
    std::error_code ec;
    const auto move = [&](const std::filesystem::path& from, const std::filesystem::path& to) {
        // Once a rename fails, ec stays set and the remaining moves do nothing.
        if (!ec && isPresent(from) && !isPresent(to)) std::filesystem::rename(from, to, ec);
    };
    move(file, target);
    for (const char* suffix : kCompanionSuffixes) {
        move(withSuffix(file, suffix), withSuffix(target, suffix));
    }
    if (ec) {
        error = ec.message();
        return false;
    }
    syncFolder(file.parent_path());
    return true;
}

bool removeNote(const std::filesystem::path& note, std::string& error) {
    std::error_code ec;
    // A note that is already gone is no error: remove() then leaves ec clear.
    std::filesystem::remove(note, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    syncFolder(note.parent_path());
    return true;
}

}  // namespace

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

bool isPresent(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool anyCompanionPresent(const std::filesystem::path& file) {
    for (const char* suffix : kCompanionSuffixes) {
        if (isPresent(withSuffix(file, suffix))) return true;
    }
    return false;
}

// Failures are not reported, so callers cannot tell whether the sync took place.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

std::filesystem::path moveDamagedAside(const std::filesystem::path& file,
                                       std::chrono::system_clock::time_point now,
                                       std::string& error) {
    const std::filesystem::path target = freeName(file, utcStamp(now));
    const std::filesystem::path note = noteOf(file);
    // The order makes this recoverable: nothing moves before the note is written, and a failed
    // move leaves the note for finishSetAside() at the next start.
    if (!writeNote(note, target.filename().string(), error) || !moveSet(file, target, error) ||
        !removeNote(note, error)) {
        return {};
    }
    return target;
}

bool finishSetAside(const std::filesystem::path& file, std::filesystem::path& finished,
                    std::string& error) {
    finished.clear();
    const std::filesystem::path note = noteOf(file);
    if (!isPresent(note)) return true;
    std::ifstream in(note, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A note cut short was never synced, so no move had started.
    const std::string name = text.ends_with('\n') ? text.substr(0, text.size() - 1) : "";
    // A note with any other content moves nothing and is just removed.
    if (isAsideName(file, name)) {
        const std::filesystem::path target = file.parent_path() / name;
        if (!moveSet(file, target, error)) return false;
        // The note may have been written for a set of which nothing is left, so the target is
        // looked for before it is reported.
        if (setExists(target)) finished = target;
    }
    return removeNote(note, error);
}

}  // namespace engine
