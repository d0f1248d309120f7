/*
 * Fills the label once at start; a text already set on the component wins over one found on the
 * object.
 */
#include "frontend/BuildIdView.h"

#include <string>

#include "frontend/BuidRuntimeInfo.h"
#include "platform/engine/game_object.h"

void BuildIdView::onStart() {
    if (!_text) _text = gameObject().getComponent<engine::ui::Text>();
    const BuidRuntimeInfo* build = BuidRuntimeInfo::Instance();
    if (build && _text) _text->setText("Build ID: " + std::to_string(build->BuildId));
}
