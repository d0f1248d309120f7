#include "driving/SetBehaviourState.h"

// A component destroyed during the wait is passed over.
void SetBehaviourState::Switch(bool state) {
    if (Behaviour) Behaviour->setEnabled(state);
}
