#include "frontend/Data.h"

#include <array>

#include "frontend/CharcterSlectionManger.h"
#include "frontend/PlayerSelection.h"
#include "platform/analytics.h"
#include "platform/daily_reward.h"
#include "platform/engine/objects.h"
#include "state/PrefsManager.h"

namespace {

void SendRewardEvent(const char* placement) {
    engine::analytics().adEvent(engine::AdAction::RewardReceived, engine::AdType::RewardedVideo,
                                Data::kNetwork, placement);
}

// One row of the code table: the grant (false when its screen is gone or it had
// nothing to give, and then no event follows), its placement, and whether the
// event goes first.
struct RewardRow {
    std::int32_t code;
    const char* placement;
    bool eventFirst;
    bool (*grant)();
};

bool GrantTestDrive() {
    PlayerSelection* garage = PlayerSelection::instance.get();
    if (!garage) return false;
    garage->TestDrive();
    return true;
}

bool GrantTestCharacter() {
    CharcterSlectionManger* screen = CharcterSlectionManger::Caller.get();
    if (!screen) return false;
    screen->TestChracter();
    return true;
}

bool GrantDailyDouble() {
    auto* screen = engine::findFirstObjectOfType<engine::DailyRewardScreen>();
    return screen && screen->closeWithDoubleReward();
}

bool GrantNoCashCoins() {
    auto* garage = engine::findFirstObjectOfType<PlayerSelection>();
    if (!garage) return false;
    PrefsManager::AddCoins(Data::kNoCashCoinsGrant);
    garage->OffNoCash();
    return true;
}

constexpr std::array<RewardRow, 4> kRows{{
    {Data::kTestDrive, "Get_TestDrive", false, GrantTestDrive},
    {Data::kTestCharacter, "Get_TestChracter", false, GrantTestCharacter},
    {Data::kDailyDouble, "Get_Close 2X", false, GrantDailyDouble},
    {Data::kNoCashCoins, "Get_500_Coins", true, GrantNoCashCoins},
}};

}  // namespace

void Data::RewardedAdWatched() {
    for (const RewardRow& row : kRows) {
        if (row.code != AdType) continue;
        if (row.eventFirst) {
            SendRewardEvent(row.placement);
            row.grant();
        } else if (row.grant()) {
            SendRewardEvent(row.placement);
        }
        return;
    }
}
