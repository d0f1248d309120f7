#include "content/data_reader.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include "content/content_loader.h"

namespace content {

nlohmann::json DataReader::parseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file, "", "cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        throw DataError(file, "", std::string("not valid JSON: ") + error.what());
    }
}

DataReader::DataReader(const std::filesystem::path& file, const nlohmann::json& value,
                       std::string field)
    : file_(file), value_(&value), field_(std::move(field)) {}

std::string DataReader::path(const std::string& name) const {
    return field_.empty() ? name : field_ + "." + name;
}

void DataReader::fail(const std::string& problem) const {
    throw DataError(file_, field_, problem);
}

const nlohmann::json& DataReader::required(const std::string& name) const {
    if (!value_->is_object()) fail("expected an object");
    const auto found = value_->find(name);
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
    return {file_, (*value_)[index], field_ + "[" + std::to_string(index) + "]"};
}

std::size_t DataReader::size() const {
    return value_->size();
}

float DataReader::number(const std::string& name) const {
    const nlohmann::json& value = required(name);
    if (!value.is_number()) throw DataError(file_, path(name), "expected a number");
    return value.get<float>();
}

float DataReader::number(const std::string& name, float fallback) const {
    return has(name) ? number(name) : fallback;
}

int DataReader::integer(const std::string& name) const {
    const nlohmann::json& value = required(name);
    if (!value.is_number_integer()) throw DataError(file_, path(name), "expected a whole number");
    return value.get<int>();
}

int DataReader::integer(const std::string& name, int fallback) const {
    return has(name) ? integer(name) : fallback;
}

bool DataReader::flag(const std::string& name, bool fallback) const {
    if (!has(name)) return fallback;
    const nlohmann::json& value = required(name);
    if (!value.is_boolean()) throw DataError(file_, path(name), "expected true or false");
    return value.get<bool>();
}

std::string DataReader::text(const std::string& name) const {
    const nlohmann::json& value = required(name);
    if (!value.is_string()) throw DataError(file_, path(name), "expected a text");
    return value.get<std::string>();
}

int DataReader::integerIn(const std::string& name, int minimum, int maximum) const {
    return member(name).asIntegerIn(minimum, maximum);
}

int DataReader::integerIn(const std::string& name, int minimum, int maximum, int fallback) const {
    return has(name) ? integerIn(name, minimum, maximum) : fallback;
}

float DataReader::asNumber() const {
    if (!value_->is_number()) fail("expected a number");
    return value_->get<float>();
}

// Read wide first, so a value beyond the int range is named instead of wrapped.
int DataReader::asIntegerIn(int minimum, int maximum) const {
    if (!value_->is_number_integer()) fail("expected a whole number");
    const bool huge = value_->is_number_unsigned() &&
                      value_->get<std::uint64_t>() >
                          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const std::int64_t value = huge ? 0 : value_->get<std::int64_t>();
    if (huge || value < minimum || value > maximum) {
        fail("expected a whole number from " + std::to_string(minimum) + " to " +
             std::to_string(maximum));
    }
    return static_cast<int>(value);
}

std::string DataReader::asText() const {
    if (!value_->is_string()) fail("expected a text");
    return value_->get<std::string>();
}

engine::Vector3 DataReader::asPoint() const {
    const nlohmann::json& value = *value_;
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        fail("expected a point [x, z]");
    }
    return {value[0].get<float>(), 0.0f, value[1].get<float>()};
}

}  // namespace content

namespace content {

engine::Vector2 DataReader::asPair() const {
    const nlohmann::json& value = *value_;
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        fail("expected a pair [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

}  // namespace content
