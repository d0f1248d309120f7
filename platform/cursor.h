#pragma once

#include "platform/services.h"

namespace engine {

// The pointer over the game's window: shown or hidden.
class Cursor {
  public:
    virtual ~Cursor() = default;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;

    class Null;
};

// No pointer (a phone, a headless run): always visible, settings ignored.
class Cursor::Null final : public Cursor {
  public:
    bool visible() const override { return true; }
    void setVisible(bool) override {}
};

inline Cursor& cursor() {
    return service<Cursor>();
}

}  // namespace engine
