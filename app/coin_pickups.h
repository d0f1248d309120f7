#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

class LevelManager;

// Which of the town's coins the player took: a coin hides itself when driven
// through and comes back a few seconds later. The coins are gathered when a
// gameplay scene first shows them all, each time one is loaded.
class CoinPickups {
  public:
    // One entry per coin taken since the last poll: its name and place.
    std::vector<nlohmann::json> poll();

  private:
    struct Watched {
        engine::Ref<engine::GameObject> coin;
        bool shown = true;
    };

    engine::Ref<LevelManager> scene_;
    std::vector<Watched> coins_;
};
