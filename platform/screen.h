#pragma once

#include "platform/services.h"

namespace engine {

// The device's display.
class Screen {
  public:
    // Sleep time-out values besides a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    virtual ~Screen() = default;
    // Seconds without input before the display dims, or one of the values above.
    virtual int sleepTimeout() const = 0;
    virtual void setSleepTimeout(int timeout) = 0;
    // Refresh rate of the display in hertz; not always a whole number (59.94).
    virtual double refreshRate() const = 0;
    // Size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    class Null;
};

// No screen installed: a 1920 x 1080 display at 60 Hz that ignores settings.
class Screen::Null final : public Screen {
  public:
    int sleepTimeout() const override { return SystemSetting; }
    void setSleepTimeout(int) override {}
    double refreshRate() const override { return 60; }
    int width() const override { return 1920; }
    int height() const override { return 1080; }
};

inline Screen& screen() {
    return service<Screen>();
}

}  // namespace engine
