#pragma once

#include "platform/engine/behaviour.h"

namespace engine {

// On a camera's object: while enabled, that camera draws the lens flares of
// bright lights. Its enabled flag is the whole of it.
class FlareLayer final : public Behaviour {};

}  // namespace engine
