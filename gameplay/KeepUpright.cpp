/*
 * Converts KeepRot once at creation, then reapplies the result every late update.
 */
#include "gameplay/KeepUpright.h"

#include "platform/engine/transform.h"

void KeepUpright::onCreate() {
    WantedRot = engine::Quaternion::euler(KeepRot);
}

void KeepUpright::onLateUpdate() {
    transform().setRotation(WantedRot);
}
