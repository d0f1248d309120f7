#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

// The coin balance on a text of its object, from its creation and every frame.
class CoinBar : public engine::Behaviour {
  protected:
    void onCreate() override;
    void onUpdate() override;

  private:
    void Show();

    engine::Ref<engine::ui::Text> text_;
    // What the text shows, so an unchanged balance writes nothing.
    int shown_ = 0;
    bool written_ = false;
};
