#pragma once

#include <memory>

#include "app/headless.h"
#include "content/game_content.h"
#include "runtime/ad_services/ad_services_settings.h"

namespace engine {
class AdServiceStandIns;
class StandInServices;
class VirtualClock;
}  // namespace engine

// Reads the level data and the ad services' settings and checks the command
// line's level and vehicle against the data, saying what is wrong in one line.
// Returns 0 and fills `content` and `adSettings`, or the exit code: 1 for a
// faulty data or settings file, 2 for a choice out of range.
int loadSessionContent(const HeadlessOptions& options, content::GameContent& content,
                       engine::AdServicesSettings& adSettings);

struct SessionPlan;

// Whether the garage offers the plan's vehicle (vehicle 0, or one unlocked);
// if not, says in one line how to unlock it.
bool vehicleUnlocked(const SessionPlan& plan);

// The simulated ad services of a session, made after the engine: their records
// go to the session's analytics, a full-screen ad sends the game to the
// background as on a phone, and an offline network takes the device offline.
// `clock`: the engine's virtual clock, or null for live play.
std::unique_ptr<engine::AdServiceStandIns> startAdServices(engine::AdServicesSettings settings,
                                                           engine::VirtualClock* clock,
                                                           engine::StandInServices& services);
