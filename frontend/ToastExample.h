#pragma once

#include "platform/engine/behaviour.h"

// A button that tries the platform's toast.
class ToastExample : public engine::Behaviour {
  public:
    static constexpr const char* kText = "This is a Toast";

    void Toast();
};
