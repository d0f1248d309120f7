#pragma once

namespace engine {

// A particle effect's emission switch. A wheel's ground particles are switched
// through the first component of the particle object that implements this.
class ParticleEmission {
  public:
    virtual ~ParticleEmission() = default;
    virtual void setEmitting(bool emitting) = 0;
    virtual bool emitting() const = 0;
};

}  // namespace engine
