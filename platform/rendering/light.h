#pragma once

#include "platform/engine/behaviour.h"
#include "platform/math/color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

// A light source; directional lights shine along their transform's forward axis.
class Light : public Behaviour {
  public:
    LightType type() const { return type_; }
    void setType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    // Reach of point and spot lights, in metres.
    float range() const { return range_; }
    void setRange(float range) { range_ = range; }
    bool castsShadows() const { return castsShadows_; }
    void setCastsShadows(bool casts) { castsShadows_ = casts; }

  private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    bool castsShadows_ = false;
};

}  // namespace engine
