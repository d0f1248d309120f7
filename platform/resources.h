#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace engine {

// A settings asset: named fields, each kept as text.
using ResourceFields = std::map<std::string, std::string, std::less<>>;

// Assets stored with the application (some written by the build), found by name.
class Resources {
  public:
    virtual ~Resources() = default;
    // The asset's fields, or nothing when the application holds no asset of that name.
    virtual std::optional<ResourceFields> load(std::string_view name) const = 0;

    class Null;
};

// No resources installed: no asset is found.
class Resources::Null final : public Resources {
  public:
    std::optional<ResourceFields> load(std::string_view) const override { return std::nullopt; }
};

inline Resources& resources() {
    return service<Resources>();
}

}  // namespace engine
