#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace content {

// A data file that is missing, is not JSON, lacks a field the game needs or
// holds a value outside its range. what() is one line naming the file and the
// field: "levels.json: field 'levels[3].timeLimit': expected ...".
class DataError : public std::runtime_error {
  public:
    DataError(const std::filesystem::path& file, const std::string& field,
              const std::string& problem);
    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

  private:
    std::string file_;
    std::string field_;
};

// The values a number of a data file may take, both ends included. Every
// number the game reads has one: a value outside it is a fault of the file,
// never a wrapped, rounded or clamped value.
struct IntRange {
    int min;
    int max;
};
struct NumberRange {
    double min;
    double max;
};
// How many entries a list may hold.
struct ListSize {
    std::size_t min;
    std::size_t max;
};

// Where any point of the map may lie, metres from the centre along x and z.
inline constexpr NumberRange kMapCoordinate{-10000.0, 10000.0};
// A heading in degrees, either way round.
inline constexpr NumberRange kYawDegrees{-360.0, 360.0};
// A stat or specification bar's value.
inline constexpr IntRange kPercentage{0, 100};
// A data file larger than this is refused before it is read.
inline constexpr std::size_t kMaxDataFileBytes = 16u << 20;

// One JSON value of a data file with the field path that leads to it, so every
// fault names the file and the field ("levels[2].objectives[0].at").
class DataReader {
  public:
    // Reads and parses a whole file; throws DataError.
    static nlohmann::json parseFile(const std::filesystem::path& file);
    // Parses the text of `file`; throws DataError naming the field of a number
    // too large to read.
    static nlohmann::json parseText(const std::filesystem::path& file, std::string_view text);

    DataReader(const std::filesystem::path& file, const nlohmann::json& value, std::string field);

    DataReader member(const std::string& name) const;
    bool has(const std::string& name) const;
    float number(const std::string& name, NumberRange range) const;
    float number(const std::string& name, NumberRange range, float fallback) const;
    int integer(const std::string& name, IntRange range) const;
    int integer(const std::string& name, IntRange range, int fallback) const;
    bool flag(const std::string& name, bool fallback) const;
    std::string text(const std::string& name) const;
    // This value itself, for the entries of a list.
    float asNumber(NumberRange range) const;
    int asInteger(IntRange range) const;
    std::string asText() const;
    // A point on the ground, written [x, z], within kMapCoordinate.
    engine::Vector3 point(const std::string& name) const { return member(name).asPoint(); }
    engine::Vector3 asPoint() const;
    // A pair of numbers, written [x, y], each within `range`.
    engine::Vector2 asPair(NumberRange range) const;
    // A list member, each entry handed to `read`.
    template <typename T>
    std::vector<T> list(const std::string& name, ListSize size,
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
std::vector<T> DataReader::list(const std::string& name, ListSize bounds,
                                const std::function<T(const DataReader&)>& read) const {
    const DataReader items = member(name);
    if (!items.value_->is_array()) items.fail("expected a list");
    if (items.size() < bounds.min || items.size() > bounds.max) {
        items.fail("expected " + std::to_string(bounds.min) + " to " + std::to_string(bounds.max) +
                   " entries");
    }
    std::vector<T> result;
    result.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) result.push_back(read(items.entry(i)));
    return result;
}

}  // namespace content
