#pragma once

#include <optional>

#include "platform/calendar.h"

namespace engine {

// The wall clock's date, which a test or a tester can move: pinned to a day,
// or shifted by a number of days from the real date.
class CalendarStandIn final : public Calendar {
  public:
    int today() const override;

    // From now on today() is `day` (days since 1 January 1970) until moved.
    void pinTo(int day) {
        pinned_ = day;
        shift_ = 0;
    }
    // Turns the calendar forward (or back, negative) by whole days.
    void moveBy(int days) { shift_ += days; }

  private:
    std::optional<int> pinned_;
    int shift_ = 0;
};

}  // namespace engine
