#pragma once

namespace engine {
class ApplicationStandIn;
class ToastStandIn;
}  // namespace engine

// A player at the level's result panel. The panel counts the reward and the
// balance up, then shows its buttons; a player who doubles (our autopilot)
// then taps the double-reward button of a completed level when a rewarded ad
// is loaded. A tap that shows no ad (" Ad Not Available ", or nothing comes up)
// is tried again a second later, a few times at most. The session waits until
// the player has settled: the count done, and the double granted, given up or
// not wanted.
class ResultPanelPlayer {
  public:
    ResultPanelPlayer(const engine::ToastStandIn& toast, const engine::ApplicationStandIn& app,
                      bool doubles)
        : toast_(toast), app_(app), doubles_(doubles) {}

    // Called once a frame, before the engine runs it, while a result panel is
    // up; `now` is the session's time.
    void poll(double now);
    bool settled() const { return settled_; }

  private:
    // After a tap that showed an ad: the reward has come, or the ad has gone
    // without it (a rewarded interstitial pays as it closes, a moment later).
    bool adOver(double now);

    const engine::ToastStandIn& toast_;
    // Full-screen content sends it to the background: the player sees the ad.
    const engine::ApplicationStandIn& app_;
    const bool doubles_;
    bool settled_ = false;
    int tries_ = 0;
    // When the buttons showed, the last tap that brought no toast, the next tap
    // may come, and the ad went away.
    double shownAt_ = -1;
    double tappedAt_ = -1;
    double nextTry_ = 0;
    bool adUp_ = false;
    double adGoneAt_ = -1;
};
