#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The entry point every fuzz target defines: libFuzzer calls it with each
// input it makes, the replay runner with each kept input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run as a crash libFuzzer keeps the input of: a broken promise,
// not a refused input.
[[noreturn]] inline void brokenPromise() {
    __builtin_trap();
}
