// The town's data file: any text either loads into finite values and bounded
// counts or is refused with a DataError; nothing else may come out.
#include "content/data_reader.h"
#include "content/town_and_levels.h"
#include "fuzz/data_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    content::TownData town;
    try {
        town = content::townFromText(content::kTownFile, textOf(data, size));
    } catch (const content::DataError&) {
        return 0;
    }
    expectFinite(town.groundSize);
    int coins = 0;
    for (const content::CoinRowData& row : town.coins) {
        if (row.count < 1) brokenPromise();
        coins += row.count;
    }
    if (coins > 5000 || town.trafficCars < 0 || town.vehicles.empty()) brokenPromise();
    for (const content::BlockData& block : town.buildings) {
        if (!(block.width > 0 && block.depth > 0 && block.height > 0)) brokenPromise();
    }
    for (const engine::Vector3& point : town.trafficLoop) expectFinite(point);
    for (const content::VehicleData& vehicle : town.vehicles) {
        if (!(vehicle.mass > 0) || !(vehicle.torque >= 0)) brokenPromise();
    }
    expectSound(town.freeCar);
    expectSound(town.freeCharacter);
    return 0;
}
