#include "driving/SetBehaviourState.h"

void SetBehaviourState::onStart() {
    startRoutine(SwitchAfterWait());
}

// A component destroyed during the wait is passed over.
engine::Routine SetBehaviourState::SwitchAfterWait() {
    co_await engine::waitSeconds(initialWait);
    if (Behaviour) Behaviour->setEnabled(SetToState);
}
