#pragma once

#include "platform/cursor.h"

namespace engine {

// The mouse pointer over the window, shown or hidden as the game asks.
class DesktopCursor final : public Cursor {
  public:
    bool visible() const override;
    void setVisible(bool visible) override;
};

}  // namespace engine
