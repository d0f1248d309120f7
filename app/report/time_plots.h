#pragma once

#include <string>

#include "app/report/session_record.h"

namespace report {

// The session against game time as inline SVG, one panel above the other on
// a shared time axis: speed, the drift gauge with the points each drift
// banked, the coins held, the level's timer (level mode), and a lane of ad
// marks (requests hollow, shows filled). Get-in and get-out, checkpoint
// passes and the end of the level run as lines through all panels.
std::string drawTimePlots(const SessionRecord& session);

}  // namespace report
