/*
 * Sends log lines to stderr, or into a shared store while a capture is installed. The level
 * functions all end in write(), which checks the on/off switch first and then picks the target
 * under sinkMutex. The same mutex guards the captured lines, so threads may log while a test reads
 * them.
 */
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "runtime/engine/log_capture.h"

namespace engine {
namespace {

std::atomic<bool> logEnabled{true};
std::mutex sinkMutex;
std::vector<LogLine>* capturedLines = nullptr;  // guarded by sinkMutex

const char* prefix(log::Level level) {
    switch (level) {
        case log::Level::Warning:
            return "[warning] ";
        case log::Level::Error:
            return "[error] ";
        case log::Level::Info:
            break;
    }
    return "";
}

}  // namespace

namespace log {

void write(Level level, std::string_view line) {
    // Switching logging off silences captures too, since this comes before the choice of target.
    if (!logEnabled.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(sinkMutex);
    if (capturedLines) {
        capturedLines->push_back({level, std::string(line)});
        return;
    }
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

void info(std::string_view line) {
    write(Level::Info, line);
}
void warning(std::string_view line) {
    write(Level::Warning, line);
}
void error(std::string_view line) {
    write(Level::Error, line);
}
void setEnabled(bool on) {
    logEnabled.store(on);
}
bool enabled() {
    return logEnabled.load();
}

}  // namespace log

namespace {
// One store serves every capture, and each new capture empties it, so captures are meant to follow
// one another, not overlap.
std::vector<LogLine> captureStore;
}

LogCapture::LogCapture() {
    std::lock_guard lock(sinkMutex);
    captureStore.clear();
    capturedLines = &captureStore;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(sinkMutex);
    capturedLines = nullptr;
}

// Returns a copy made under the lock. The searches below loop over such a copy and must not hold
// sinkMutex themselves, as it cannot be locked twice by one thread.
std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(sinkMutex);
    return captureStore;
}

bool LogCapture::contains(std::string_view fragment) const {
    for (const LogLine& line : lines()) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::count(log::Level level) const {
    int n = 0;
    for (const LogLine& line : lines()) n += line.level == level ? 1 : 0;
    return n;
}

int LogCapture::count(std::string_view fragment) const {
    int n = 0;
    for (const LogLine& line : lines()) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(sinkMutex);
    captureStore.clear();
}

}  // namespace engine
