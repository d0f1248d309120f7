#pragma once

class IapPanel;
class UiManagerObject;

namespace engine {
class Transform;
}

namespace content {

// The level's result panels under `at`, each with its coin counter: the
// complete panel (reward and balance counted up, the double-reward offer, then
// Next and Home) and the fail panel (the reward less the fail deduction, a
// coins offer, then Restart and Home). The offers ask `offers` for their ads.
void buildResultPanels(UiManagerObject& hud, IapPanel& offers, engine::Transform& at);

}  // namespace content
