/*
 * Parses the text of a data file without exceptions and, when that fails, finds the field at
 * fault. parseJsonText builds the value in a first pass; only if that fails does FieldFinder go
 * over the same text again, so a good file costs one parse. dataFaultLine joins file, field and
 * problem for the reader.
 */
#include "runtime/data/json_text.h"

#include <fmt/core.h>

#include <vector>

namespace engine {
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
        // Objects and lists inside this one get levels of their own, so the name stays in place
        // for current() until the next key replaces it.
        levels_.back().key = name;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        // Only a number too large to read has a field worth naming; a syntax
        // error already says where it is in the text.
        const bool tooLarge = error.id == 406;
        field = tooLarge ? current() : "";
        problem = tooLarge ? fmt::format("the number {} is too large to read", token)
                           : fmt::format("not valid JSON: {}", error.what());
        return false;
    }

  private:
    struct Level {
        bool list;
        std::size_t index = 0;
        std::string key;
    };

    // The text {"levels":[{"reward":1e309}]} stops with three levels open, key levels, index 0 and
    // key reward, which join to levels[0].reward.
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
        // Only lists count: after its first element a list's index is 1, the place of the next
        // one.
        if (!levels_.empty() && levels_.back().list) ++levels_.back().index;
        return true;
    }
    bool open(bool list) {
        levels_.push_back({list, 0, {}});
        return true;
    }
    bool close() {
        levels_.pop_back();
        // The closed object or list is itself an element of whatever holds it, so the pop comes
        // first and the parent's index moves.
        return value();
    }

    std::vector<Level> levels_;
};

}  // namespace

std::string dataFaultLine(const std::filesystem::path& file, const std::string& field,
                          const std::string& problem) {
    std::string text = file.string();
    if (!field.empty()) text += ": field '" + field + "'";
    return text + ": " + problem;
}

std::optional<nlohmann::json> parseJsonText(std::string_view text, JsonFault& fault) {
    // With exceptions off, a failed parse comes back as a discarded value.
    Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_discarded()) return parsed;
    FieldFinder finder;
    Json::sax_parse(text, &finder);
    fault = {finder.field, finder.problem};
    return std::nullopt;
}

}  // namespace engine
