#pragma once

#include "platform/screen.h"

namespace engine {

// The display of a headless run: it keeps the sleep time-out it is given and
// reports the size and refresh rate it was set up with.
class ScreenStandIn final : public Screen {
  public:
    int sleepTimeout() const override { return sleepTimeout_; }
    void setSleepTimeout(int timeout) override { sleepTimeout_ = timeout; }
    double refreshRate() const override { return refreshRate_; }
    int width() const override { return width_; }
    int height() const override { return height_; }

    void setRefreshRate(double hertz) { refreshRate_ = hertz; }
    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

  private:
    int sleepTimeout_ = SystemSetting;
    double refreshRate_ = 60;
    int width_ = 1920;
    int height_ = 1080;
};

}  // namespace engine
