#pragma once

#include <string_view>

namespace Fennwick_Mediation {

// The package's debug log: one line, unless the package's log switch
// (Fennwick_Admob::Logs) is on, which silences it.
struct Fennwick_Logging {
    static void Log(std::string_view line);
};

}  // namespace Fennwick_Mediation
