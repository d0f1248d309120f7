#include "runtime/device/calendar_stand_in.h"

#include <ctime>

namespace engine {
namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int daysFromCivil(int year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The local date, as the player's clock shows it.
int wallClockDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

int CalendarStandIn::today() const {
    return pinned_.value_or(wallClockDay()) + shift_;
}

}  // namespace engine
