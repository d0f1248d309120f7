#pragma once

#include <string>
#include <vector>

#include "app/report/session_record.h"
#include "content/game_content.h"

namespace report {

// The whole report as one self-contained HTML page: styles inline, pictures
// as inline SVG, no script and nothing fetched. A header names the timeline;
// each session gets its own section with its summary, the town map and the
// plots, and a timeline of several sessions (a career) opens with a table of
// them. Every session's level must be in `content` (see checkLevels).
std::string reportPage(const std::vector<SessionRecord>& sessions,
                       const content::GameContent& content, const std::string& timelineName);

// Throws TimelineError at the session line of a level the content lacks.
void checkLevels(const std::vector<SessionRecord>& sessions, const content::GameContent& content);

}  // namespace report
