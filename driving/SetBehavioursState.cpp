/*
 * Gives every listed component the same state, skipping empty references.
 */
#include "driving/SetBehavioursState.h"

void SetBehavioursState::SetBehavioursMethod(bool state) {
    for (const engine::Ref<engine::Behaviour>& behaviour : Behaviours) {
        if (behaviour) behaviour->setEnabled(state);
    }
}
