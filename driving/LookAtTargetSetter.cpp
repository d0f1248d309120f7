#include "driving/LookAtTargetSetter.h"

#include "platform/engine/log.h"

void LookAtTargetSetter::SetTarget(engine::GameObject* newTarget) {
    engine::LookAtConstraint* constraint = lookAtConstraint.get();
    if (!constraint) {
        engine::log::warning("LookAtConstraint component is not assigned.");
        return;
    }
    // The first switch finds the list empty: there is nothing to replace yet.
    if (constraint->sourceCount() > 0) constraint->removeSource(0);
    if (newTarget) constraint->addSource({newTarget->transform(), 1.0f});
    constraint->setConstraintActive(true);
}

void LookAtTargetSetter::AddSourceGameObject() {
    if (!lookAtConstraint) lookAtConstraint = getComponent<engine::LookAtConstraint>();
}
