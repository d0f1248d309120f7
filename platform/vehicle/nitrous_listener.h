#pragma once

namespace engine {

// Hears a vehicle's nitrous step: the controller burns and pushes, then tells the
// first component of its own object that implements this (enabled or not) whether
// it burnt this step, so the game can widen the view, show the flame, play the
// sound and fill the gauge. Called every physics step while nitrous is in use.
class NitrousListener {
  public:
    virtual ~NitrousListener() = default;
    virtual void onNitrousStep(bool burning) = 0;
};

}  // namespace engine
