/*
 * Appends each toast to a list, stamped with 0 while no engine exists.
 */
#include "runtime/device/toast_stand_in.h"

#include "platform/engine/time.h"
#include "runtime/engine/engine.h"

namespace engine {

void ToastStandIn::show(std::string_view text, ToastLength length) {
    shown_.push_back({std::string(text), length, Engine::exists() ? Time::time() : 0.0});
}

}  // namespace engine
