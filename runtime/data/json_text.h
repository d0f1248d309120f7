#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// What is wrong with the text of a data file: a syntax error (its message says
// where it is in the text, and `field` is empty), or a number beyond the range
// of a double, such as 1e309, with the field that holds it ("levels[0].reward").
struct JsonFault {
    std::string field;
    std::string problem;
};

// A data file's fault as one line: "levels.json: field 'levels[3].timeLimit':
// expected ...", or without the field part when there is none.
std::string dataFaultLine(const std::filesystem::path& file, const std::string& field,
                          const std::string& problem);

// The value the text holds, or nothing with `fault` filled in. Never throws:
// the parser's own exception for a number too large would end the game.
std::optional<nlohmann::json> parseJsonText(std::string_view text, JsonFault& fault);

}  // namespace engine
