/*
 * Reads JSON data files into checked values and turns faults into a DataError that names the file
 * and the field. parseFile checks the file and hands its text to parseText; a DataReader then
 * points at one value of the result, and member and entry return further readers with a longer
 * field path. The as-methods check type and range before they convert, and number, integer and
 * text reach them by member name. A reader holds a pointer, so the parsed JSON must outlive it.
 */
#include "content/data_reader.h"

#include <fmt/core.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <utility>

#include <optional>
#include "runtime/data/json_text.h"

namespace content {
namespace {

using Json = nlohmann::json;

// Whole numbers beyond 64 bits are read as doubles, so they are no whole number here.
std::optional<std::int64_t> wholeNumber(const Json& value) {
    // Unsigned values are tested first because is_number_integer is true for them as well. One
    // above INT64_MAX has no signed 64-bit value and is refused before the cast.
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

bool within(double number, NumberRange range) {
    return number >= range.min && number <= range.max;
}

std::string rangeText(double min, double max) {
    return fmt::format("from {} to {}", min, max);
}

}  // namespace

DataError::DataError(const std::filesystem::path& file, const std::string& field,
                     const std::string& problem)
    : std::runtime_error(engine::dataFaultLine(file, field, problem)),
      file_(file.string()),
      field_(field) {}

nlohmann::json DataReader::parseFile(const std::filesystem::path& file) {
    // Anything but a regular file (a folder, a pipe) would fail or block the read.
    std::error_code ec;
    // With an error code the check returns false instead of throwing, so a missing file ends in
    // the same DataError.
    if (!std::filesystem::is_regular_file(file, ec))
        throw DataError(file, "", "cannot open the file");
    // The size is checked before reading, so an oversized file isn't loaded into memory. If the
    // size can't be obtained, file_size returns the largest uintmax_t value.
    if (std::filesystem::file_size(file, ec) > kMaxDataFileBytes) {
        throw DataError(file, "", fmt::format("larger than {} bytes", kMaxDataFileBytes));
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file, "", "cannot open the file");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseText(file, text);
}

nlohmann::json DataReader::parseText(const std::filesystem::path& file, std::string_view text) {
    engine::JsonFault fault;
    std::optional<nlohmann::json> parsed = engine::parseJsonText(text, fault);
    if (!parsed) throw DataError(file, fault.field, fault.problem);
    return std::move(*parsed);
}

DataReader::DataReader(const std::filesystem::path& file, const nlohmann::json& value,
                       std::string field)
    : file_(file), value_(&value), field_(std::move(field)) {}

std::string DataReader::path(const std::string& name) const {
    // At the top level the name stands alone; below it, "town" and "roads" give "town.roads".
    return field_.empty() ? name : field_ + "." + name;
}

void DataReader::fail(const std::string& problem) const {
    throw DataError(file_, field_, problem);
}

const nlohmann::json& DataReader::required(const std::string& name) const {
    if (!value_->is_object()) fail("expected an object");
    const auto found = value_->find(name);
    // Reports the path of the absent member, where fail would name the object around it.
    if (found == value_->end()) throw DataError(file_, path(name), "missing");
    return *found;
}

bool DataReader::has(const std::string& name) const {
    return value_->is_object() && value_->contains(name);
}

DataReader DataReader::member(const std::string& name) const {
    return {file_, required(name), path(name)};
}

DataReader DataReader::entry(std::size_t index) const {
    // The value must be an array and the index below size(). Entry 2 of "levels" gets the path
    // "levels[2]".
    return {file_, (*value_)[index], field_ + "[" + std::to_string(index) + "]"};
}

std::size_t DataReader::size() const {
    // The library gives null the size 0 and a single number, text or flag the size 1, so a size
    // alone does not show that the value is an array.
    return value_->size();
}

float DataReader::number(const std::string& name, NumberRange range) const {
    return member(name).asNumber(range);
}

float DataReader::number(const std::string& name, NumberRange range, float fallback) const {
    // The fallback stands in for an absent member; one that is present but wrong still throws. The
    // fallback itself is not checked against the range.
    return has(name) ? number(name, range) : fallback;
}

int DataReader::integer(const std::string& name, IntRange range) const {
    return member(name).asInteger(range);
}

int DataReader::integer(const std::string& name, IntRange range, int fallback) const {
    return has(name) ? integer(name, range) : fallback;
}

bool DataReader::flag(const std::string& name, bool fallback) const {
    if (!has(name)) return fallback;
    const nlohmann::json& value = required(name);
    // A member present as null reaches this check and is an error, not a request for the fallback.
    if (!value.is_boolean()) throw DataError(file_, path(name), "expected true or false");
    return value.get<bool>();
}

std::string DataReader::text(const std::string& name) const {
    return member(name).asText();
}

// Checked as a double: a double beyond the float range has no float value.
float DataReader::asNumber(NumberRange range) const {
    if (!value_->is_number() || !within(value_->get<double>(), range)) {
        fail("expected a number " + rangeText(range.min, range.max));
    }
    return value_->get<float>();
}

int DataReader::asInteger(IntRange range) const {
    // A number stored as a double is refused even without a fraction, such as 2.0. The range is
    // compared in 64 bits before the cast to int, so a large number can't wrap into it.
    const std::optional<std::int64_t> number = wholeNumber(*value_);
    if (!number || *number < range.min || *number > range.max) {
        fail("expected a whole number " + rangeText(range.min, range.max));
    }
    return static_cast<int>(*number);
}

std::string DataReader::asText() const {
    if (!value_->is_string()) fail("expected a text");
    return value_->get<std::string>();
}

engine::Vector3 DataReader::asPoint() const {
    const nlohmann::json& value = *value_;
    const auto coordinate = [](const nlohmann::json& c) {
        return c.is_number() && within(c.get<double>(), kMapCoordinate);
    };
    // Type and length are tested before value[0] and value[1] are read, so the order of these
    // conditions matters.
    if (!value.is_array() || value.size() != 2 || !coordinate(value[0]) || !coordinate(value[1])) {
        fail("expected a point [x, z] with coordinates " +
             rangeText(kMapCoordinate.min, kMapCoordinate.max));
    }
    // The second coordinate goes to z and the height is zero: [12, -5] becomes (12, 0, -5).
    return {value[0].get<float>(), 0.0f, value[1].get<float>()};
}

engine::Vector2 DataReader::asPair(NumberRange range) const {
    const nlohmann::json& value = *value_;
    const auto inRange = [range](const nlohmann::json& c) {
        return c.is_number() && within(c.get<double>(), range);
    };
    if (!value.is_array() || value.size() != 2 || !inRange(value[0]) || !inRange(value[1])) {
        fail("expected a pair [x, y] of numbers " + rangeText(range.min, range.max));
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

}  // namespace content
