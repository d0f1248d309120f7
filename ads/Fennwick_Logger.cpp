/*
 * Turns ad event values, free texts and level progress into analytics events, writing a debug line
 * before each one. Fw_LogSender looks up a name and passes it to Fw_LogEvent, while the three
 * level methods share levelEvent. Every name goes through Fw_EventText on its way out.
 */
#include "ads/Fennwick_Logger.h"

#include <string>

#include "ads/Fennwick_Logging.h"
#include "platform/event_analytics.h"

namespace Fennwick_Mediation {
namespace {

// The debug line and the event can differ: a fail in mode "Easy" at level 3 logs "Fw_
// LevelFail_Easy_Level_Number_3" but sends "Fw_LevelFail_Easy_Level_3".
void levelEvent(std::string_view step, std::string_view lineLevel, std::string_view mode,
                int level) {
    const std::string number = std::to_string(level);
    const std::string safeMode = Fennwick_Logger::Fw_EventText(mode);
    Fennwick_Logging::Log("Fw_ " + std::string(step) + safeMode + std::string(lineLevel) + number);
    engine::eventAnalytics().logEvent(
        Fennwick_Logger::Fw_EventText("Fw_" + std::string(step) + safeMode + "_Level_" + number));
}

}  // namespace

std::string Fennwick_Logger::Fw_EventText(std::string_view text) {
    // Cut by bytes before the replacement, which swaps byte for byte and so cannot lengthen the
    // name again.
    std::string name(text.substr(0, engine::EventAnalytics::kMaxEventNameLength));
    for (char& c : name) {
        if (!engine::EventAnalytics::acceptsCharacter(c)) c = '_';
    }
    return name;
}

void Fennwick_Logger::Fw_LogSender(Fw_AdmobEvents value) {
    if (const auto name = Fw_EventName(value)) Fw_LogEvent(*name);
}

void Fennwick_Logger::Fw_LogEvent(std::string_view text) {
    const std::string name = Fw_EventText(text);
    Fennwick_Logging::Log("Fw_ " + name);
    engine::eventAnalytics().logEvent(name);
}

void Fennwick_Logger::Fw_MissionOrLevelStartedEventLog(std::string_view GameMode, int LevelNumber) {
    levelEvent("LevelStarted_", "_Level_", GameMode, LevelNumber);
}

void Fennwick_Logger::Fw_MissionOrLevelFailEventLog(std::string_view GameMode, int LevelNumber) {
    levelEvent("LevelFail_", "_Level_Number_", GameMode, LevelNumber);
}

void Fennwick_Logger::Fw_MissionOrLevelCompletedEventLog(std::string_view GameMode,
                                                         int LevelNumber) {
    levelEvent("LevelComplete_", "_Level_", GameMode, LevelNumber);
}

}  // namespace Fennwick_Mediation
