#pragma once

#include "platform/services.h"

namespace engine {

// The device's calendar: which day it is on the player's wall clock. Only
// packages that count days (the daily rewards) read it; game time never does.
class Calendar {
  public:
    virtual ~Calendar() = default;
    // Whole days since 1 January 1970, in the device's time zone.
    virtual int today() const = 0;

    class Null;
};

// No calendar installed: one day that never ends.
class Calendar::Null final : public Calendar {
  public:
    int today() const override { return 0; }
};

inline Calendar& calendar() {
    return service<Calendar>();
}

}  // namespace engine
