#pragma once

#include "platform/engine/behaviour.h"

// Hides its own object a while after being asked, as a pop-up label does once
// it has been read.
class AutoDesactive : public engine::Behaviour {
  public:
    // A new request replaces a pending one, so the object stays up `time`
    // seconds after the latest request.
    void SetAutoDesactivate(float time);
    void Desactive();
};
