#include "content/data_reader.h"

#include <fmt/core.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include "content/content_loader.h"

namespace content {
namespace {

using Json = nlohmann::json;

// Follows a parse through its objects and lists to tell which field the parser
// stopped in; it builds nothing.
class FieldFinder final : public nlohmann::json_sax<Json> {
  public:
    std::string field;
    std::string problem;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& name) override {
        levels_.back().key = name;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        field = current();
        problem = error.id == 406 ? fmt::format("the number {} is too large to read", token)
                                  : fmt::format("not valid JSON: {}", error.what());
        return false;
    }

  private:
    struct Level {
        bool list;
        std::size_t index = 0;
        std::string key;
    };

    std::string current() const {
        std::string path;
        for (const Level& level : levels_) {
            if (level.list) {
                path += "[" + std::to_string(level.index) + "]";
            } else {
                path += (path.empty() ? "" : ".") + level.key;
            }
        }
        return path;
    }
    bool value() {
        if (!levels_.empty() && levels_.back().list) ++levels_.back().index;
        return true;
    }
    bool open(bool list) {
        levels_.push_back({list, 0, {}});
        return true;
    }
    bool close() {
        levels_.pop_back();
        return value();
    }

    std::vector<Level> levels_;
};

// Whole numbers beyond 64 bits are read as doubles, so they are no whole number here.
std::optional<std::int64_t> wholeNumber(const Json& value) {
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

nlohmann::json DataReader::parseFile(const std::filesystem::path& file) {
    // Anything but a regular file (a folder, a pipe) would fail or block the read.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw DataError(file, "", "cannot open the file");
    if (std::filesystem::file_size(file, ec) > kMaxDataFileBytes) {
        throw DataError(file, "", fmt::format("larger than {} bytes", kMaxDataFileBytes));
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file, "", "cannot open the file");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseText(file, text);
}

nlohmann::json DataReader::parseText(const std::filesystem::path& file, std::string_view text) {
    Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_discarded()) return parsed;
    FieldFinder finder;
    Json::sax_parse(text, &finder);
    // Only a number too large to read has a field worth naming; a syntax error
    // already says where it is in the text.
    const bool tooLarge = finder.problem.find("too large") != std::string::npos;
    throw DataError(file, tooLarge ? finder.field : "", finder.problem);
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

float DataReader::number(const std::string& name, NumberRange range) const {
    const nlohmann::json& value = required(name);
    // Checked as a double: a double beyond the float range has no float value.
    if (!value.is_number() || !within(value.get<double>(), range)) {
        throw DataError(file_, path(name), "expected a number " + rangeText(range.min, range.max));
    }
    return value.get<float>();
}

float DataReader::number(const std::string& name, NumberRange range, float fallback) const {
    return has(name) ? number(name, range) : fallback;
}

int DataReader::integer(const std::string& name, IntRange range) const {
    const std::optional<std::int64_t> number = wholeNumber(required(name));
    if (!number || *number < range.min || *number > range.max) {
        throw DataError(file_, path(name),
                        "expected a whole number " + rangeText(range.min, range.max));
    }
    return static_cast<int>(*number);
}

int DataReader::integer(const std::string& name, IntRange range, int fallback) const {
    return has(name) ? integer(name, range) : fallback;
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

engine::Vector3 DataReader::asPoint() const {
    const nlohmann::json& value = *value_;
    const auto coordinate = [](const nlohmann::json& c) {
        return c.is_number() && within(c.get<double>(), kMapCoordinate);
    };
    if (!value.is_array() || value.size() != 2 || !coordinate(value[0]) || !coordinate(value[1])) {
        fail("expected a point [x, z] with coordinates " +
             rangeText(kMapCoordinate.min, kMapCoordinate.max));
    }
    return {value[0].get<float>(), 0.0f, value[1].get<float>()};
}

}  // namespace content
