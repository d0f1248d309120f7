#pragma once

#include "content/data_reader.h"
#include "content/game_content.h"
#include "content/menu_content.h"

namespace content {

// Limits that keep the garage's numbers sensible on a phone.
inline constexpr int kMaxVehiclePrice = 100'000'000;
inline constexpr int kMaxGridColumns = 20;

// Reads the menu scene's data, checked against the town's vehicles (the same
// vehicles in the same order); the characters are the menu's own. A fault names
// the file and the field (DataError).
MenuData readMenu(const DataReader& menu, const TownData& town);

}  // namespace content
