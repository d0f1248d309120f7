#pragma once

#include <optional>

namespace engine {

// Makes Device::systemMemorySize() report `megabytes` instead of the machine's
// own memory (empty: the machine's again), so a run can pose as a small phone.
void overrideSystemMemorySize(std::optional<int> megabytes);

}  // namespace engine
