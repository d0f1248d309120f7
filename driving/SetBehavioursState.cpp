#include "driving/SetBehavioursState.h"

void SetBehavioursState::onStart() {
    startRoutine(SwitchAfterWait());
}

engine::Routine SetBehavioursState::SwitchAfterWait() {
    co_await engine::waitSeconds(initialWait);
    SetBehavioursMethod(SetToState);
}

void SetBehavioursState::SetBehavioursMethod(bool state) {
    for (const engine::Ref<engine::Behaviour>& behaviour : Behaviours) {
        if (behaviour) behaviour->setEnabled(state);
    }
}
