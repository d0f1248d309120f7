#pragma once

#include <string>
#include <string_view>

namespace engine {

// The key-value preference store: one flat namespace of case-sensitive string
// keys, each holding a 32-bit int, a 32-bit float or a string. A read names the
// default; an absent key, or one holding another type, yields it and is not created.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual int getInt(std::string_view key, int defaultValue) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteAll() = 0;
    // Makes every write so far durable.
    virtual void flush() = 0;
};

// The store in use: the one the runtime installed, or else an in-memory store.
PreferenceStore& preferences();

}  // namespace engine
