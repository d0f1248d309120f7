#pragma once

// The interstitial pacing that every ad site of the game follows, over the
// stored "LoadInt" flag: 5 means the interstitial preloaded at boot is still
// waiting to be shown, so no other load is asked for; 1 means none is pending.
// Both steps look the ad facade up at the moment of use and do nothing without one.
class InterstitialPacing {
  public:
    // Shows an interstitial and stores 1. Returns whether a facade was there.
    static bool Show();
    // Preloads an interstitial unless the flag is 5. Returns whether a load was asked for.
    static bool Preload();
};
