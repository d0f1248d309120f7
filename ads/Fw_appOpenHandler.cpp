#include "ads/Fw_appOpenHandler.h"

#include "platform/engine/log.h"

namespace Fennwick_Mediation {

void Fw_appOpenHandler::LoadAppOpenAd() {
    engine::log::info("Loading the app open ad.");
}

}  // namespace Fennwick_Mediation
