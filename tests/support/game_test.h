#pragma once

#include "engine/engine_fixture.h"
#include "platform/services.h"
#include "runtime/preferences/memory_preference_store.h"
#include "runtime/services/stand_in_services.h"

namespace testing_support {

// An engine on its virtual clock with an empty save-data store and fresh
// stand-ins of every outside service, all private to the test.
class GameTest : public engine::testing::EngineTest {
  protected:
    GameTest() { engine::installPreferences(&prefs); }
    ~GameTest() override { engine::installPreferences(nullptr); }

    engine::MemoryPreferenceStore prefs;
    engine::StandInServices services;
};

}  // namespace testing_support
