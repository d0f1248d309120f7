/*
 * Loads the build information from the stored assets and keeps it for later callers. Instance
 * calls LoadInfo until one load succeeds, then hands out the same object.
 */
#include "frontend/BuidRuntimeInfo.h"

#include <charconv>

#include "platform/engine/log.h"
#include "platform/resources.h"

const BuidRuntimeInfo* BuidRuntimeInfo::Instance() {
    if (!_instance) _instance = LoadInfo();
    return _instance.get();
}

std::shared_ptr<BuidRuntimeInfo> BuidRuntimeInfo::LoadInfo() {
    const std::optional<engine::ResourceFields> asset = engine::resources().load(AssetName);
    if (!asset) {
        engine::log::error(
            "You need create asset file before build from context menu \"Assets/Create/Build "
            "runtime info settings\"");
        return nullptr;
    }
    auto info = std::make_shared<BuidRuntimeInfo>();
    // A field the asset lacks keeps its default: an empty version or build 0.
    if (const auto version = asset->find("Version"); version != asset->end())
        info->Version = version->second;
    if (const auto build = asset->find("BuildId"); build != asset->end()) {
        const std::string& text = build->second;
        // Text that does not begin with a number leaves BuildId at 0, since from_chars writes only
        // on success.
        std::from_chars(text.data(), text.data() + text.size(), info->BuildId);
    }
    return info;
}
