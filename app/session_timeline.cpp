/*
 * Turns a look at the game each frame into a log of what changed. The pollers compare the current
 * state with what they remember, be it a value in `seen_`, a count of list entries already read or
 * the last snapshot of a car, and hand differences to `record`, which writes one JSON line.
 * Drifts, analytics and rewards are polled even with no file open, because they also feed the
 * totals for the summary. A failed write is reported once and remembered for `close` to return.
 */
#include "app/session_timeline.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "ads/Fennwick_Admob.h"
#include "driving/DriftPhysics.h"
#include "frontend/Data.h"
#include "frontend/MainMenu.h"
#include "frontend/MoneyCounterAdd.h"
#include "frontend/PlayerSelection.h"
#include "frontend/StoreScript.h"
#include "gameplay/CheckpointController.h"
#include "gameplay/GameControl.h"
#include "gameplay/LevelManager.h"
#include "gameplay/UiManagerObject.h"
#include "platform/daily_reward.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "runtime/analytics/recording_analytics.h"
#include "runtime/device/toast_stand_in.h"
#include "state/PrefsManager.h"

// An existing file at the path is replaced, and binary mode keeps each line end a single byte on
// every platform. The path is kept for the message in `checkWritten`.
bool SessionTimeline::writeTo(const std::string& path) {
    file_.open(path, std::ios::binary | std::ios::trunc);
    path_ = path;
    return static_cast<bool>(file_);
}

void SessionTimeline::start(nlohmann::json session) {
    session["version"] = kVersion;
    record("session", std::move(session));
}

// Flushes and checks before closing, so a failure on the last bytes still counts. With no file
// ever opened there is nothing to lose and the result is true.
bool SessionTimeline::close() {
    if (file_.is_open()) {
        file_.flush();
        checkWritten();
        file_.close();
    }
    return !writeFailed_;
}

// A stream that has failed stays failed, so this is called after each line and the flag keeps the
// message to one.
void SessionTimeline::checkWritten() {
    if (file_ || writeFailed_) return;
    writeFailed_ = true;
    fmt::print(stderr,
               "drive-game: cannot write the timeline file '{}': {}; the rest of the session is "
               "not in it\n",
               path_, std::strerror(errno));
}

void SessionTimeline::poll() {
    // The order of these calls is the order of the lines within a frame: a drift banked and a coin
    // change seen in the same poll are written in that order.
    pollDrifts();
    pollAnalytics();
    pollRewards();
    if (!file_.is_open()) return;
    pollScene();
    pollPanels();
    pollObjectives();
    pollCoins();
    pollToasts();
    pollPlayer();
}

// Game time in milliseconds keeps the lines free of float formatting.
void SessionTimeline::record(const std::string& kind, nlohmann::json details) {
    if (!file_.is_open()) return;
    // The time is a string with three decimals, so 12.5 is written as "12.500" and a reader has to
    // parse it.
    nlohmann::json line{{"t", fmt::format("{:.3f}", engine::Time::time())}, {"kind", kind}};
    line["details"] = std::move(details);
    // Flushed line by line: a stopped or crashed run keeps what it saw.
    file_ << line.dump() << '\n' << std::flush;
    checkWritten();
}

// Writes a line only when the value under `key` differs from the last one. A key met for the first
// time gives a line whatever its value, so a panel first seen hidden is logged as hidden. The
// pollers share one map, which is why their keys carry prefixes such as "panel:".
void SessionTimeline::changed(const std::string& key, const std::string& kind,
                              const nlohmann::json& now, nlohmann::json details) {
    auto [entry, added] = seen_.try_emplace(key, now);
    if (!added && entry->second == now) return;
    entry->second = now;
    record(kind, std::move(details));
}

void SessionTimeline::pollScene() {
    const std::string name = engine::scenes::active().name();
    // The name is what is compared, so loading the same scene again writes no line.
    changed("scene", "scene", name, {{"name", name}});
}

void SessionTimeline::pollPanels() {
    pollMenuPanels();
    const UiManagerObject* hud = UiManagerObject::instance.get();
    if (!hud) return;
    // Entries may be null, as the last one is without a GameControl; `pollShown` skips them.
    const std::vector<engine::Ref<engine::GameObject>> panels{
        hud->ObjectivePannel,
        hud->Pause,
        hud->Complete,
        hud->Fail,
        hud->Loading,
        hud->OutOfFuel,
        hud->error,
        hud->AdPanel,
        hud->AdBrakepanel,
        hud->Mobile,
        hud->CheckPointEffect,
        hud->FinalCheckPointEffect,
        hud->panels.CarControle,
        hud->panels.TpsControle,
        hud->panels.RateUsPanel,
        GameControl::manager ? GameControl::manager->getInVehicle
                             : engine::Ref<engine::GameObject>{}};
    pollShown(panels);
    pollResultPanels(*hud);
}

// The result panels' buttons, which show once the coins are counted, and the
// double-reward offer.
void SessionTimeline::pollResultPanels(const UiManagerObject& hud) {
    for (const auto& panel : {hud.Complete, hud.Fail}) {
        const auto* counter = panel ? panel->getComponent<MoneyCounterAdd>() : nullptr;
        if (counter) pollShown({counter->AllButton, counter->DoubleRewardBtn});
    }
}

// The menu scene's canvases and its dialogs.
void SessionTimeline::pollMenuPanels() {
    std::vector<engine::Ref<engine::GameObject>> panels;
    if (const PlayerSelection* garage = PlayerSelection::instance.get()) {
        panels = {garage->menuCanvas, garage->CarSlection,  garage->levelSelectionCanvas,
                  garage->LOADING,    garage->fakeLoading,  garage->AdBrakepanel,
                  garage->notCash,    garage->successPannel};
    }
    if (const MainMenu* menu = MainMenu::instance.get()) {
        panels.push_back(menu->settingPannel);
        panels.push_back(menu->ExitDialog);
    }
    if (const auto* daily = engine::findFirstObjectOfType<engine::DailyRewardScreen>()) {
        panels.push_back(daily->panel);
    }
    // The store, once it has been opened.
    if (StoreScript* store = StoreScript::instance.get()) panels.emplace_back(&store->gameObject());
    pollShown(panels);
}

void SessionTimeline::pollShown(const std::vector<engine::Ref<engine::GameObject>>& panels) {
    for (const auto& panel : panels) {
        if (!panel) continue;
        // This is the panel's own flag, so a panel under a hidden parent can still count as shown.
        // The key is the name alone, so a panel of the same name in a later scene carries on the
        // same entry.
        const bool shown = panel->activeSelf();
        changed("panel:" + panel->name(), shown ? "panel shown" : "panel hidden", shown,
                {{"panel", panel->name()}});
    }
}

void SessionTimeline::pollObjectives() {
    const LevelManager* level = LevelManager::instace.get();
    if (!level || !level->CurrentLevelProperties) return;
    const FW_LevelProperties& properties = *level->CurrentLevelProperties;
    // The level is written one higher than it is stored, so 0 appears as level 1.
    changed("objective", "objective", properties.currentobjective,
            {{"level", level->CurrentLevel + 1},
             {"done", properties.currentobjective},
             {"of", properties.LevelObjective.size()}});
    for (const auto& objective : properties.LevelObjective) {
        const auto* chain = objective ? objective->getComponent<CheckpointController>() : nullptr;
        if (!chain) continue;
        // A chain not yet reached has no live gate, whatever its gates show; in
        // the frame it starts, every gate still shows and the first one counts.
        std::string live;
        // The first showing gate in list order is the live one: with A hidden and B and C showing,
        // it is B. An empty name means no gate is live.
        for (const auto& gate : chain->CheckpointsList) {
            if (gate && objective->activeInHierarchy() && gate->gameObject().activeSelf()) {
                live = gate->gameObject().name();
                break;
            }
        }
        changed("checkpoint:" + objective->name(), "checkpoint", live,
                {{"chain", objective->name()}, {"live", live}});
    }
}

void SessionTimeline::pollCoins() {
    const int now = PrefsManager::GetCoinsValue();
    // The count starts at -1, so the first poll only sets the base; a later step from 100 to 150
    // writes both numbers.
    if (coins_ >= 0 && now != coins_) record("coins", {{"from", coins_}, {"to", now}});
    coins_ = now;
}

// The ad network's records become "ad" lines: its action (request, fill,
// no_fill, network_error, opened, show_failed, impression, click, reward,
// closed, expired, destroyed, initialized), the format, the unit, the request
// number and any detail. Everything else is an "analytics" line.
void SessionTimeline::pollAnalytics() {
    // The range is taken once, before the counter moves, so each event is read a single time. Each
    // `event` is a copy, free to be trimmed and moved from without touching the recorder's list.
    for (nlohmann::json event : analytics_.eventsFrom(analyticsSeen_)) {
        ++analyticsSeen_;
        if (event.value("event", "") != "ad_network") {
            record("analytics", std::move(event));
            continue;
        }
        const std::string action = event.value("action", "");
        if (action == "request") ++ads_.requested;
        if (action == "impression") ++ads_.shown;
        // The line already has its own kind and time, so these two fields would only repeat them.
        event.erase("event");
        event.erase("time");
        record("ad", std::move(event));
    }
}

// A reward the package handed to the game, with the reward code of the moment.
void SessionTimeline::pollRewards() {
    const Fennwick_Mediation::Fennwick_Admob* ads =
        Fennwick_Mediation::Fennwick_Admob::Instance.get();
    // Without an ads object the target equals the count so far and the loop does not run. Going
    // from 2 to 4 writes two lines, both with the reward code as it stands at this poll.
    const int delivered = ads ? ads->rewardsDelivered() : ads_.rewardsGranted;
    for (; ads_.rewardsGranted < delivered; ++ads_.rewardsGranted)
        record("ad", {{"action", "reward_granted"}, {"rewardCode", Data::AdType}});
}

void SessionTimeline::pollToasts() {
    const auto& shown = toast_.shown();
    for (; toastsSeen_ < shown.size(); ++toastsSeen_)
        record("toast", {{"text", shown[toastsSeen_].text}});
}

void SessionTimeline::pollPlayer() {
    for (nlohmann::json& coin : pickups_.poll()) record("coin pickup", std::move(coin));
    if (std::optional<nlohmann::json> pose = poses_.sample()) record("pose", std::move(*pose));
}

// Runs every frame, timeline or not (the summary counts the banked drifts), so
// the lines' details are put together only when there is a line to write.
void SessionTimeline::pollDrifts() {
    const LevelManager* level = LevelManager::instace.get();
    if (!level) return;
    // Slots that remain keep last frame's lookups; one that now holds another car is caught by the
    // comparison below.
    tracked_.resize(level->Players.size());
    for (std::size_t i = 0; i < tracked_.size(); ++i) {
        const engine::Ref<engine::GameObject>& car = level->Players[i];
        Tracked& seen = tracked_[i];
        if (!car) continue;
        // Looks the component up again only when the car changed or the component is missing.
        // `state` points into a std::map, whose elements stay put when others are added. As the
        // map goes by name, a car made anew under the same name continues from its earlier state.
        if (seen.car.get() != car.get() || !seen.drift) {
            seen.car = car;
            seen.drift = engine::Ref<DriftPhysics>(car->getComponent<DriftPhysics>());
            seen.state = &drifts_[car->name()];
        }
        if (!seen.drift) continue;
        const DriftPhysics& drift = *seen.drift;
        DriftState& was = *seen.state;
        const DriftState now{drift.isDrifting, drift.driftPointTotal, drift.waitDriftFailed > 0};
        // Only a rise counts: from 300 to 450 is one drift of 150 points, and two banked between
        // polls count as one. A fall, such as a return to 0, counts nothing but becomes the new
        // base.
        if (now.banked > was.banked) ++bankedDrifts_;
        if (file_.is_open()) recordDrift(car->name(), was, now);
        was = now;
    }
}

// Start and crash are written on the change from false to true, so a drift lasting 60 frames gives
// one start line.
void SessionTimeline::recordDrift(const std::string& vehicle, const DriftState& was,
                                  const DriftState& now) {
    if (now.drifting && !was.drifting) record("drift start", {{"vehicle", vehicle}});
    if (now.banked > was.banked)
        record("drift banked", {{"vehicle", vehicle}, {"points", now.banked - was.banked}});
    if (now.crashed && !was.crashed) record("drift crash", {{"vehicle", vehicle}});
}
