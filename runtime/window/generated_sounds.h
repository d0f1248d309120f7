#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Small sounds made on the spot for clips that have no sound file, picked by
// what the clip's name says it is (in any case): a click ("click"), a coin or
// pick-up ding ("coin", "collect", "checkpoint"), a rising jingle ("complete",
// "win", "multiplier", "good"), a
// falling one ("fail"), a tick ("tick", "timer"), a horn ("horn"), a hiss
// ("blowoff", "nitro"), and a quiet looping arpeggio for music ("theme",
// "music"). Mono samples in -1..1 at `sampleRate`; none for other names.
std::optional<std::vector<float>> generatedSound(std::string_view clipName, int sampleRate);

// One sample of the engine's note: a buzzing tone at `hertz`, `phase` in
// cycles (advanced by the caller).
float engineTone(double phase);

}  // namespace engine
