/*
 * Lets a test check which preference keys were written, and in what order, while the store still
 * answers reads like a real one. Reads go straight to the wrapped values; the setters share one
 * path that logs the key and then stores the value. Flushes join the same log, so their place
 * among the writes can be checked.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/preferences.h"
#include "runtime/preferences/memory_preference_store.h"

namespace testing_support {

// An in-memory store that also records every write, in order, and each flush
// as "flush".
class RecordingStore final : public engine::PreferenceStore {
  public:
    int getInt(std::string_view key, int fallback) const override {
        return values.getInt(key, fallback);
    }
    float getFloat(std::string_view key, float fallback) const override {
        return values.getFloat(key, fallback);
    }
    std::string getString(std::string_view key, std::string_view fallback) const override {
        return values.getString(key, fallback);
    }
    void setInt(std::string_view key, int value) override { record(key, value); }
    void setFloat(std::string_view key, float value) override { record(key, value); }
    void setString(std::string_view key, std::string_view value) override {
        record(key, std::string(value));
    }
    bool hasKey(std::string_view key) const override { return values.hasKey(key); }
    void deleteAll() override { values.deleteAll(); }
    void flush() override { writes.push_back("flush"); }

    engine::MemoryPreferenceStore values;
    // Holds keys without values: setting "a" and flushing leaves "a", "flush". deleteAll adds no
    // entry and keeps earlier ones.
    std::vector<std::string> writes;

  private:
    void record(std::string_view key, engine::MemoryPreferenceStore::Value value) {
        writes.push_back(std::string(key));
        values.set(key, std::move(value));
    }
};

}  // namespace testing_support
