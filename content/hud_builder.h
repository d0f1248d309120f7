#pragma once

#include <vector>

class GameManager;
class UiManagerObject;

namespace content {

// What the HUD is built for.
struct HudDef {
    // The level count Next counts against.
    int totalLevels = 0;
    // The level timer's table: seconds allowed for level N at entry N - 1.
    std::vector<int> timeLimits;
};

// The gameplay HUD with every panel and every button bound, as a player meets
// them: the walking set (pause) and the driving set (get-out, pause, pedals,
// steering buttons and wheel, handbrake, nitro and horn, the nitrous gauge and
// its ad offer); the get-in button the character's proximity shows; the
// objective panel (dismiss), pause (resume, restart, home, rate us), the result
// panels with their coin counters (result_panels.h), loading, out-of-fuel
// (refuel for coins or by video, the balance), error, rate-us (later) and ad
// panels; the covers; the timer bar with the level timer
// and its extra-time offer; the phone with one order button per vehicle
// `vehicles` can deliver; the checkpoint effects and their sound; the
// frame-time readout for the first seconds. Also the control relay that holds
// the get-in button.
UiManagerObject& buildHud(const HudDef& def, GameManager& vehicles);

}  // namespace content
