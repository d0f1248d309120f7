#pragma once

#include "platform/cursor.h"

namespace engine {

// The pointer of a headless run: it keeps whether it was asked to show.
class CursorStandIn final : public Cursor {
  public:
    bool visible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }

  private:
    bool visible_ = true;
};

}  // namespace engine
