#pragma once

#include "driving/DriftCanvasManager.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine::testing {

// The shipped drift display (content::buildDriftDisplay), every sound with a
// clip, with its parts at hand.
struct DriftDisplay {
    DriftCanvasManager* manager = nullptr;
    GameObject* wheelAll = nullptr;
    ui::Image* wheel = nullptr;
    ui::Text* factor = nullptr;
    ui::Text* point = nullptr;
    ui::Text* pointEnd = nullptr;
    ui::Text* coins = nullptr;
    Animator* flourish = nullptr;
    AudioSource* success = nullptr;
    AudioSource* coinSound = nullptr;
    AudioSource* sound4x = nullptr;
    GameObject* freeFlight = nullptr;

    // Built whole by the shipped builder, then created, as a scene's objects are.
    static DriftDisplay build();
};

}  // namespace engine::testing
