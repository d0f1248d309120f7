#pragma once

namespace engine {
class ToastStandIn;
}

// A scripted player who orders a vehicle through the HUD's phone: once the
// level is under way (its objective confirmed, the player driving), it opens
// the phone and taps the vehicle's order button, which asks for a rewarded
// video; the delivery beside the car driven, and the get-in, come with the
// reward. When the game answers
// with a toast (no ad loaded yet) it tries again a few seconds later, as a
// player would, and gives up after a few tries.
class PhoneOrder {
  public:
    PhoneOrder(int vehicle, const engine::ToastStandIn& toast) : vehicle_(vehicle), toast_(toast) {}

    // Called once a frame, before the engine runs it; `now` is the session's time.
    void poll(double now);

  private:
    const int vehicle_;
    const engine::ToastStandIn& toast_;
    int tries_ = 0;
    bool done_ = false;
    double nextTry_ = 0;
};
