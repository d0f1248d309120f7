#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace content {

// One JSON value of a data file with the field path that leads to it, so every
// fault names the file and the field ("levels[2].objectives[0].at").
class DataReader {
  public:
    // Reads and parses a whole file; throws DataError.
    static nlohmann::json parseFile(const std::filesystem::path& file);

    DataReader(const std::filesystem::path& file, const nlohmann::json& value, std::string field);

    DataReader member(const std::string& name) const;
    bool has(const std::string& name) const;
    float number(const std::string& name) const;
    float number(const std::string& name, float fallback) const;
    int integer(const std::string& name) const;
    int integer(const std::string& name, int fallback) const;
    bool flag(const std::string& name, bool fallback) const;
    std::string text(const std::string& name) const;
    // A whole number within [minimum, maximum]; outside it the field is named.
    int integerIn(const std::string& name, int minimum, int maximum) const;
    int integerIn(const std::string& name, int minimum, int maximum, int fallback) const;
    // This value itself, for the entries of a list.
    float asNumber() const;
    int asIntegerIn(int minimum, int maximum) const;
    std::string asText() const;
    // A point on the ground, written [x, z].
    engine::Vector3 point(const std::string& name) const { return member(name).asPoint(); }
    engine::Vector3 asPoint() const;
    // A pair of numbers, written [x, y].
    engine::Vector2 asPair() const;
    // A list member, each entry handed to `read`; `minimum` entries at least.
    template <typename T>
    std::vector<T> list(const std::string& name, std::size_t minimum,
                        const std::function<T(const DataReader&)>& read) const;

    [[noreturn]] void fail(const std::string& problem) const;
    const std::string& field() const { return field_; }

  private:
    DataReader entry(std::size_t index) const;
    std::size_t size() const;
    const nlohmann::json& required(const std::string& name) const;
    std::string path(const std::string& name) const;

    std::filesystem::path file_;
    const nlohmann::json* value_;
    std::string field_;
};

template <typename T>
std::vector<T> DataReader::list(const std::string& name, std::size_t minimum,
                                const std::function<T(const DataReader&)>& read) const {
    const DataReader items = member(name);
    if (!items.value_->is_array()) items.fail("expected a list");
    if (items.size() < minimum) {
        items.fail("expected at least " + std::to_string(minimum) + " entries");
    }
    std::vector<T> result;
    for (std::size_t i = 0; i < items.size(); ++i) result.push_back(read(items.entry(i)));
    return result;
}

}  // namespace content
