#pragma once

#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace engine {

struct LogLine {
    log::Level level;
    std::string text;
};

// While alive, log lines are recorded here instead of printed (tests read them).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    bool contains(std::string_view fragment) const;
    int count(log::Level level) const;
    // Lines that hold the fragment.
    int count(std::string_view fragment) const;
    void clear();
};

}  // namespace engine
