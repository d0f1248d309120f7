#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/preferences.h"

namespace engine {

// Keeps every value in memory only: tests, and the fallback when nothing is installed.
class MemoryPreferenceStore final : public PreferenceStore {
  public:
    using Value = std::variant<int, float, std::string>;

    int getInt(std::string_view key, int defaultValue) const override;
    float getFloat(std::string_view key, float defaultValue) const override;
    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void set(std::string_view key, Value value);
    void deleteAll() override { values_.clear(); }
    void flush() override {}

    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

  private:
    template <class T>
    T read(std::string_view key, T defaultValue) const;

    std::map<std::string, Value, std::less<>> values_;
};

// Installs the store that preferences() returns (null: back to the in-memory
// fallback). The caller keeps ownership and must outlive its use.
void installPreferences(PreferenceStore* store);

}  // namespace engine
