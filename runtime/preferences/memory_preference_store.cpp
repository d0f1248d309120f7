/*
 * Keeps typed values in a map and hands out the store behind preferences(). The typed getters
 * share read(), and the setters replace both the value and the type a key had before.
 */
#include "runtime/preferences/memory_preference_store.h"

#include <utility>

namespace engine {

template <class T>
T MemoryPreferenceStore::read(std::string_view key, T defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // Nothing is converted: a key set with setFloat(key, 2.0f) and read with getInt(key, 7) gives
    // 7.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

int MemoryPreferenceStore::getInt(std::string_view key, int defaultValue) const {
    return read(key, defaultValue);
}

float MemoryPreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    return read(key, defaultValue);
}

std::string MemoryPreferenceStore::getString(std::string_view key,
                                             std::string_view defaultValue) const {
    // The default becomes a std::string first, because read() needs T to be one of the variant's
    // types.
    return read(key, std::string(defaultValue));
}

void MemoryPreferenceStore::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferenceStore::setFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool MemoryPreferenceStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

namespace {
// Not owned; null selects the fallback in preferences().
PreferenceStore* installedStore = nullptr;
}

void installPreferences(PreferenceStore* store) {
    installedStore = store;
}

PreferenceStore& preferences() {
    // Built at the first call and kept until the program ends. Values written here are not carried
    // over to a store installed later.
    static MemoryPreferenceStore fallback;
    return installedStore ? *installedStore : fallback;
}

}  // namespace engine
