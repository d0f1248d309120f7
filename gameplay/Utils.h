#pragma once

#include <string>

#include "platform/math/vector3.h"

// Small helpers shared by the game's driving, camera and display code.
class Utils {
  public:
    Utils() = delete;

    // A whole number with its digits in groups of three, a single space between
    // groups and a leading minus for negatives: 1234567 -> "1 234 567".
    static std::string FormatSpaceNumber(int number);

    // Moves the x and z components of `current` a 1 / InverseSpeed part of the
    // way toward `target`; a component closer than 0.001 to its target stays,
    // and y always stays. An InverseSpeed of 0 or less lands on the target
    // instead of dividing by zero or moving away.
    static engine::Vector3 SmoothVector(engine::Vector3 current, engine::Vector3 target,
                                        float InverseSpeed);

    // The horizontal distance measured cheaply: |dx| + |dz|.
    static float DistanceFast(engine::Vector3 a, engine::Vector3 b);

    // A uniform whole number from min to max, both included, from the engine's
    // seeded generator; min when max is below it.
    static int nbRandom(int min, int max);
    // -1 or +1 with even odds.
    static int nbRandomSens();
};
