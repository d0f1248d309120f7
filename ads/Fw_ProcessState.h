#pragma once

namespace Fennwick_Mediation {

// Everything the package keeps per process (the slot statuses, the banners'
// loaded flags, the modes, the retry hooks, the reward callback, the log
// switch, the instances) back as at launch. A phone only ever gets that from
// a restart; a host that starts the game again in the same process (a session
// after a session, a test after a test) calls this first, on the main thread,
// while no object of the package is alive.
void Fw_ResetProcessState();

}  // namespace Fennwick_Mediation
