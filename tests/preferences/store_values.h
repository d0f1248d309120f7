#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/preferences.h"
#include "runtime/math/pcg32.h"
#include "runtime/preferences/memory_preference_store.h"

namespace engine::testing {

using Value = MemoryPreferenceStore::Value;

// Equal types and equal contents, floats compared bit for bit (NaN and -0 included).
inline bool sameValue(const Value& a, const Value& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x && y) return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
    return a == b;
}

inline void setValue(PreferenceStore& store, const std::string& key, const Value& value) {
    if (const int* n = std::get_if<int>(&value)) store.setInt(key, *n);
    if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) store.setString(key, *s);
}

// Any bytes at all, the same for the same seed.
inline std::string randomBytes(std::size_t size, std::uint64_t seed) {
    Pcg32 random(seed, 7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.next());
    return bytes;
}

}  // namespace engine::testing
