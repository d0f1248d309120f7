/*
 * Fills the image frame by frame: the same step goes into a percent counter and, divided by 100,
 * into the fill amount, until the counter reaches endpoint.
 */
#include "gameplay/filled.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

void filled::onCreate() {
    if (engine::Transform* first = transform().child(0)) {
        image = first->gameObject().getComponent<engine::ui::Image>();
    }
}

void filled::onUpdate() {
    // Checked before adding, so the bar can pass its target by less than one step.
    if (!(stratpoint < endpoint)) return;
    const float step = kFillRate * engine::Time::deltaTime();
    stratpoint += step;
    if (image) image->setFillAmount(image->fillAmount() + step / 100.0f);
}

void filled::onDisable() {
    if (image) image->setFillAmount(0.0f);
    stratpoint = 0.0f;
}

void filled::SetEndpoint(int value) {
    stratpoint = 0.0f;
    endpoint = static_cast<float>(value);
    if (image) image->setFillAmount(0.0f);
}
