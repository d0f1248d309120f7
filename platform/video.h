#pragma once

#include "platform/media.h"

namespace engine {

using VideoClip = MediaClip;

// Shows a video clip on screen (headless: only its playback state).
class VideoPlayer : public MediaPlayer {};

}  // namespace engine
