#pragma once

#include <string>

// One stored key of the game: its exact text and the value a read gives while
// the key has never been written. The stored type is the template argument
// (int, float, or text as const char*).
template <class T>
struct SaveKey {
    const char* key;
    T fallback;
};

// A family of keys built at run time: the prefix directly followed by an index
// in decimal, without padding ("player" and 3 give "player3").
template <class T>
struct SaveKeyFamily {
    const char* prefix;
    T fallback;

    std::string key(int index) const { return std::string(prefix).append(std::to_string(index)); }
};
