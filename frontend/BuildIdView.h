#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

// The build-number label: "Build ID: " and the build's number from the build
// information asset; without the asset the label keeps its scene text.
class BuildIdView : public engine::Behaviour {
  public:
    static constexpr const char* kPlaceholder = "Build ID: ***";

    // The text on the same object, unless set.
    engine::Ref<engine::ui::Text> _text;

  protected:
    void onStart() override;
};
