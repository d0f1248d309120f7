#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/report/session_record.h"

namespace testing_support {

// Plays one session as `drive-game --headless --autoplay --seed 11` would,
// level `level` (0: free mode, for `seconds`), with its save data and
// timeline in `folder`; returns the timeline's path.
std::filesystem::path playTimeline(const std::filesystem::path& folder, int level,
                                   std::optional<double> seconds = std::nullopt);

// The timeline's lines of one kind, as written.
std::vector<std::string> linesOfKind(const std::filesystem::path& timeline,
                                     const std::string& kind);

// The timeline read back, as the report reads it.
std::vector<report::SessionRecord> readBack(const std::filesystem::path& timeline);

}  // namespace testing_support
