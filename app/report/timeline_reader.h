#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/report/session_record.h"

namespace report {

// A timeline that cannot be read: cut off, not JSON Lines, a line without
// what its kind needs, or written by another version of the game.
class TimelineError : public std::runtime_error {
  public:
    TimelineError(int line, const std::string& problem);
    int line() const { return line_; }

  private:
    int line_;
};

// Reads a whole timeline: one or more sessions, each opened by its "session"
// line (several runs written one after the other, or concatenated files).
// Kinds the report does not draw are skipped; a session without its
// "summary" line is kept as a partial run. Throws TimelineError.
std::vector<SessionRecord> readTimeline(std::istream& in);

}  // namespace report
