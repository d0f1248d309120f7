#pragma once

#include <string>

namespace content {

// A screen-filling card of the boot screens: a dark backdrop, a title and a
// line under it.
void buildTitleCard(const std::string& title, const std::string& line);

}  // namespace content
