/*
 * Runs a clock from play() until the duration is reached, then resets it and raises finished.
 */
#include "platform/timeline.h"

#include "platform/engine/time.h"

namespace engine {

void TimelinePlayer::play() {
    time_ = 0.0;
    playing_ = true;
}

void TimelinePlayer::stop() {
    playing_ = false;
    time_ = 0.0;
}

void TimelinePlayer::onEnable() {
    if (playOnAwake_) play();
}

void TimelinePlayer::onUpdate() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (time_ < duration_) return;
    // Stopped first, so a handler of finished that calls play() keeps its new run.
    stop();
    finished.invoke();
}

}  // namespace engine
