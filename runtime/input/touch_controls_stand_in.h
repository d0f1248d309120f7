#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/touch_controls.h"

namespace engine {

// Touch controls without a screen: axes keep what they are set to.
class TouchControlsStandIn final : public TouchControls {
  public:
    float axis(std::string_view name) const override;
    // A value that is not a finite number reads as 0.
    void setAxis(std::string_view name, float value) override;
    void releaseAll() { axes_.clear(); }

  private:
    std::map<std::string, float, std::less<>> axes_;
};

}  // namespace engine
