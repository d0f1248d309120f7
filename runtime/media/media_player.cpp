/*
 * Keeps a clip's playback clock, which runs on unscaled frame time from play() until the clip's
 * length stops or wraps it.
 */
#include <cmath>

#include "platform/engine/time.h"
#include "platform/media.h"

namespace engine {

void MediaPlayer::setClip(MediaClip clip) {
    stop();
    clip_ = std::move(clip);
}

void MediaPlayer::play() {
    if (!isActiveAndEnabled() || clip_.empty()) return;
    playing_ = true;
    time_ = 0;
    ++playCount_;
    // The frame that starts the clip does not also advance it.
    startedFrame_ = Time::frameCount();
}

void MediaPlayer::stop() {
    playing_ = false;
    time_ = 0;
}

void MediaPlayer::onUpdate() {
    if (!playing_ || held() || Time::frameCount() == startedFrame_) return;
    time_ += Time::unscaledDeltaTime();
    if (time_ < clip_.length) return;
    if (!loop_) {
        stop();
    } else {
        // Keeps the overshoot, so 10.25 in a clip of length 10 resumes at 0.25; fmod by zero would
        // give NaN.
        time_ = clip_.length > 0 ? std::fmod(time_, static_cast<double>(clip_.length)) : 0;
    }
}

}  // namespace engine
