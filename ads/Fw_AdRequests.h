#pragma once

#include "platform/application.h"

namespace Fennwick_Mediation {

// The device reaches the internet, by carrier data or by a local network: the
// package asks for no ad otherwise.
inline bool Fw_Online() {
    const engine::NetworkReachability reach = engine::application().internetReachability();
    return reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace Fennwick_Mediation
