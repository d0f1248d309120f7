#pragma once

#include <string>
#include <string_view>

#include "ads/Fw_AdmobEvents.h"
#include "platform/engine/behaviour.h"

namespace Fennwick_Mediation {

// Sends the package's events to the named-event analytics service, each with
// its debug line "Fw_ " + name through the package's log switch. Every
// operation is static and keeps no state, so it may be called from the ad
// network's threads as well as from the main thread.
class Fennwick_Logger : public engine::Behaviour {
  public:
    // The value's event from the table; a value with no event sends and writes nothing.
    static void Fw_LogSender(Fw_AdmobEvents value);
    // `text` as the event name.
    static void Fw_LogEvent(std::string_view text);
    // Level progress by event name: "Fw_LevelStarted_" + mode + "_Level_" + number, and so on.
    static void Fw_MissionOrLevelStartedEventLog(std::string_view GameMode, int LevelNumber);
    static void Fw_MissionOrLevelFailEventLog(std::string_view GameMode, int LevelNumber);
    static void Fw_MissionOrLevelCompletedEventLog(std::string_view GameMode, int LevelNumber);

    // A text reduced to what the analytics service takes as an event name:
    // printable ASCII (any other byte becomes '_'), at most its length. The
    // package's own texts pass unchanged; outside text (a network's error
    // message, a stored game mode) is what this is for.
    static std::string Fw_EventText(std::string_view text);
};

}  // namespace Fennwick_Mediation
