/*
 * Keeps a source's volume within 0 to 1 and derives held() from the listener's pause.
 */
#include <algorithm>

#include "platform/audio.h"

namespace engine {

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioSource::held() const {
    return audioListener().paused();
}

}  // namespace engine
