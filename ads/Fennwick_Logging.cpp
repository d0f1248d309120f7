/*
 * Passes debug lines to the engine's info log while Fennwick_Admob::Logs is false.
 */
#include "ads/Fennwick_Logging.h"

#include "ads/Fennwick_Admob.h"
#include "platform/engine/log.h"

namespace Fennwick_Mediation {

void Fennwick_Logging::Log(std::string_view line) {
    if (!Fennwick_Admob::Logs) engine::log::info(line);
}

}  // namespace Fennwick_Mediation
