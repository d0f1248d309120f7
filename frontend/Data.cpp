/*
 * Turns a numeric reward code into a payout. Each row of kRows ties a code to an analytics
 * placement and a finder; the finder looks up the receiving screen and returns a callable bound to
 * it, or an empty one. RewardedAdWatched takes the row matching AdType, runs the finder, then the
 * grant, and sends the event before or after it as the row says. Keeping lookup apart from payout
 * lets a missing screen be noticed before anything is paid or reported.
 */
#include "frontend/Data.h"

#include <array>
#include <functional>
#include <string>

#include "frontend/CharcterSlectionManger.h"
#include "frontend/MoneyCounterAdd.h"
#include "frontend/PlayerSelection.h"
#include "frontend/SlectionManger.h"
#include "frontend/StoreScript.h"
#include "gameplay/GameManager.h"
#include "gameplay/RCCButtons_Newe.h"
#include "gameplay/UiManagerObject.h"
#include "platform/analytics.h"
#include "platform/daily_reward.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "state/PrefsManager.h"

namespace {

// A grant bound to the screen it pays into; it answers whether it gave anything.
using Grant = std::function<bool()>;

// AfterGrant depends on the grant's answer, while BeforeGrant is sent as soon as the screen is
// found.
enum class Event { None, BeforeGrant, AfterGrant };

// One row of the code table: the placement of its analytics event and when the
// event goes, and the grant as the reward finds its screen (empty when the
// screen is gone).
struct RewardRow {
    std::int32_t code;
    const char* placement;
    Event event;
    // A plain function pointer, which lets the whole table be constexpr; a std::function member
    // would not.
    Grant (*find)();
};

// Binds a grant to a screen. T is deduced from both parameters, and a bare lambda would not match
// the function pointer, hence the unary plus at the callers that turns each lambda into one.
template <class T>
Grant Calling(T* target, bool (*grant)(T&)) {
    // An empty Grant tests false, which is how the dispatcher learns that the screen is gone.
    if (!target) return {};
    // Captures a reference object rather than the raw pointer and tests it again on the call; if
    // the target is gone by then, the answer is false.
    return [target = engine::Ref<T>(target), grant] { return target && grant(*target); };
}

// Pays straight into the stored balance, so it needs no screen and its Grant is not empty.
Grant Coins(int amount) {
    return [amount] {
        PrefsManager::AddCoins(amount);
        return true;
    };
}

Grant FindCoins() {
    return Coins(Data::kCoinsGrant);
}

Grant FindMoreCoins() {
    return Coins(Data::kMoreCoinsGrant);
}

Grant FindResultPanel() {
    return Calling(
        engine::findFirstObjectOfType<MoneyCounterAdd>(),
        +[](MoneyCounterAdd& panel) { return panel.DoubleReward(); });
}

Grant FindFuelPanel() {
    return Calling(
        UiManagerObject::instance.get(), +[](UiManagerObject& hud) {
            hud.FullTankWithVideo();
            return true;
        });
}

Grant FindGarage() {
    return Calling(
        PlayerSelection::instance.get(), +[](PlayerSelection& garage) {
            garage.TestDrive();
            return true;
        });
}

Grant FindCharacterScreen() {
    return Calling(
        CharcterSlectionManger::Caller.get(), +[](CharcterSlectionManger& screen) {
            screen.TestChracter();
            return true;
        });
}

// The video counts though the player closed the store while it played.
Grant FindStore() {
    return Calling(
        engine::findFirstObjectOfTypeIncludingInactive<StoreScript>(), +[](StoreScript& store) {
            store.WatchStatus();
            return true;
        });
}

// A player who closed the panel while the ad played still gets the switch.
Grant FindCharacterPanel() {
    return Calling(
        engine::findFirstObjectOfTypeIncludingInactive<SlectionManger>(),
        +[](SlectionManger& panel) {
            panel.Offpanel();
            return true;
        });
}

// The driving buttons, though the player may have got out while the ad played.
Grant FindDrivingButtons() {
    return Calling(
        engine::findFirstObjectOfTypeIncludingInactive<RCCButtons_Newe>(),
        +[](RCCButtons_Newe& buttons) {
            // The charge count is stored before the buttons are told to fill.
            PrefsManager::SetNosCounter(Data::kNitrousCharges);
            buttons.FillNos();
            return true;
        });
}

Grant FindDailyReward() {
    return Calling(
        engine::findFirstObjectOfType<engine::DailyRewardScreen>(),
        +[](engine::DailyRewardScreen& screen) { return screen.closeWithDoubleReward(); });
}

Grant FindVehicleManager() {
    return Calling(
        GameManager::Instance.get(), +[](GameManager& vehicles) {
            vehicles.GetInVehicle();
            return true;
        });
}

Grant FindNoCashPanel() {
    return Calling(
        engine::findFirstObjectOfType<PlayerSelection>(), +[](PlayerSelection& garage) {
            PrefsManager::AddCoins(Data::kNoCashCoinsGrant);
            garage.OffNoCash();
            return true;
        });
}

// Codes must be unique, since the dispatcher stops at the first match. A row with a null placement
// has to keep Event::None, so that the null is not sent. The array size is to be changed along
// with the rows.
constexpr std::array<RewardRow, 12> kRows{{
    {Data::kCoins, "Get_500_Coins", Event::AfterGrant, FindCoins},
    {Data::kMoreCoins, nullptr, Event::None, FindMoreCoins},
    {Data::kDoubleLevelReward, "Get_2X_Coins", Event::AfterGrant, FindResultPanel},
    {Data::kFullTank, "Get_FullTank", Event::AfterGrant, FindFuelPanel},
    {Data::kTestDrive, "Get_TestDrive", Event::AfterGrant, FindGarage},
    {Data::kStoreOffer, "Get_Watch Status", Event::AfterGrant, FindStore},
    {Data::kTestCharacter, "Get_TestChracter", Event::AfterGrant, FindCharacterScreen},
    {Data::kCharacterSwitch, "Get_Character", Event::BeforeGrant, FindCharacterPanel},
    {Data::kNitrousRefill, "Fill_Nos_With_Video", Event::AfterGrant, FindDrivingButtons},
    {Data::kDailyDouble, "Get_Close 2X", Event::AfterGrant, FindDailyReward},
    {Data::kVideoVehicle, "Get_Vedio_Car", Event::AfterGrant, FindVehicleManager},
    {Data::kNoCashCoins, "Get_500_Coins", Event::BeforeGrant, FindNoCashPanel},
}};

void SendRewardEvent(const char* placement) {
    engine::analytics().adEvent(engine::AdAction::RewardReceived, engine::AdType::RewardedVideo,
                                Data::kNetwork, placement);
}

}  // namespace

void Data::RewardedAdWatched() {
    // A code without a row, such as kDelivery, runs off the end of the loop without a log line.
    for (const RewardRow& row : kRows) {
        if (row.code != AdType) continue;
        // The screen is looked up now, when the reward arrives, rather than when the ad was
        // requested, as scenes may have changed meanwhile.
        const Grant grant = row.find();
        if (!grant) {
            engine::log::warning("Data: the screen of reward code " + std::to_string(row.code) +
                                 " is gone; nothing granted");
            return;
        }
        // At most one of the two sends can run, because a row holds a single event value.
        if (row.event == Event::BeforeGrant) SendRewardEvent(row.placement);
        const bool granted = grant();
        if (row.event == Event::AfterGrant && granted) SendRewardEvent(row.placement);
        return;
    }
}

void Data::onStart() {
    // Keeps the object that carries this component when the menu gives way to another scene.
    engine::keepAcrossSceneLoads(gameObject());
}
