#include "app/phone_order.h"

#include <cstddef>
#include <string>

#include "app/taps.h"
#include "gameplay/UiManagerObject.h"
#include "runtime/device/toast_stand_in.h"

namespace {

// After "Ad Not Available", the player tries again this much later, this many times in all.
constexpr double kRetrySeconds = 5.0;
constexpr int kTries = 4;

// Driving, the objective confirmed, the phone's button there.
bool readyToOrder(const UiManagerObject& hud) {
    return running(hud.panels.CarControle.get()) && running(hud.MobileOnBtn.get()) &&
           !running(hud.ObjectivePannel.get()) && !running(hud.Complete.get()) &&
           !running(hud.Fail.get());
}

}  // namespace

void PhoneOrder::poll(double now) {
    const UiManagerObject* hud = UiManagerObject::instance.get();
    if (done_ || now < nextTry_ || !hud || !readyToOrder(*hud)) return;
    const std::size_t toastsBefore = toast_.shown().size();
    tap(*hud->MobileOnBtn);
    if (hud->Mobile) tap(*hud->Mobile, ("Order" + std::to_string(vehicle_)).c_str());
    const bool noAd = toast_.shown().size() > toastsBefore;
    done_ = !noAd || ++tries_ >= kTries;
    nextTry_ = now + kRetrySeconds;
}
