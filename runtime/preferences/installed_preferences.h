#pragma once

#include "runtime/preferences/memory_preference_store.h"

namespace engine {

// Installs a store for as long as this lives. Declare it before the engine, so
// that the hooks run at shutdown still write to the store.
class InstalledPreferences {
  public:
    explicit InstalledPreferences(PreferenceStore& store) { installPreferences(&store); }
    ~InstalledPreferences() { installPreferences(nullptr); }
    InstalledPreferences(const InstalledPreferences&) = delete;
    InstalledPreferences& operator=(const InstalledPreferences&) = delete;
};

}  // namespace engine
