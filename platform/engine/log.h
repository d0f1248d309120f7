#pragma once

#include <string_view>

namespace engine {

// The engine's debug log: normal, warning and error lines. One global switch
// turns all of it off. Lines go to standard error by default.
namespace log {
enum class Level { Info, Warning, Error };
void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);
void write(Level level, std::string_view line);
void setEnabled(bool enabled);
bool enabled();
}  // namespace log

}  // namespace engine
