#pragma once

#include <string>

#include "frontend/StoreLinks.h"
#include "platform/engine/behaviour.h"

// The update button: opens the game's page in the store.
class UpdateNow : public engine::Behaviour {
  public:
    // Setting: the store's address.
    std::string storeAddress = StoreLinks::kDefaultStore;

    void UpdateButtonClick();
};
