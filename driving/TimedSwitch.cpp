/*
 * Start launches a routine that waits, then calls the subclass's Switch once.
 */
#include "driving/TimedSwitch.h"

void TimedSwitch::onStart() {
    startRoutine(SwitchAfterWait());
}

engine::Routine TimedSwitch::SwitchAfterWait() {
    co_await engine::waitSeconds(initialWait);
    Switch(SetToState);
}
