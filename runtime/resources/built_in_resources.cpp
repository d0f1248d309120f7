/*
 * Keeps named resources in memory as sets of fields, starting with a build-info entry filled from
 * build-time macros. load returns a copy, so later changes here do not reach its caller.
 */
#include "runtime/resources/built_in_resources.h"

#ifndef DRIVE_GAME_VERSION
#define DRIVE_GAME_VERSION "0.0.0"
#endif
#ifndef DRIVE_BUILD_ID
#define DRIVE_BUILD_ID "0"
#endif

namespace engine {

BuiltInResources::BuiltInResources() {
    set(BuildInfoName, {{"Version", DRIVE_GAME_VERSION}, {"BuildId", DRIVE_BUILD_ID}});
}

std::optional<ResourceFields> BuiltInResources::load(std::string_view name) const {
    const auto found = assets_.find(name);
    if (found == assets_.end()) return std::nullopt;
    return found->second;
}

void BuiltInResources::set(std::string name, ResourceFields fields) {
    // Replaces the whole entry: fields missing from the new set are gone, not merged.
    assets_[std::move(name)] = std::move(fields);
}

void BuiltInResources::remove(std::string_view name) {
    if (const auto found = assets_.find(name); found != assets_.end()) assets_.erase(found);
}

}  // namespace engine
