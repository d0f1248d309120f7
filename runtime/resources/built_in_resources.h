#pragma once

#include <map>
#include <string>

#include "platform/resources.h"

namespace engine {

// The application's stored assets. It starts with what the build writes: the
// "BuildRuntimeInfoSettings" asset with the build's "Version" and "BuildId"
// (CMake's DRIVE_GAME_VERSION and DRIVE_BUILD_ID).
class BuiltInResources final : public Resources {
  public:
    static constexpr const char* BuildInfoName = "BuildRuntimeInfoSettings";

    BuiltInResources();
    std::optional<ResourceFields> load(std::string_view name) const override;

    // A test or a tool stands in another asset, or takes one away.
    void set(std::string name, ResourceFields fields);
    void remove(std::string_view name);

  private:
    std::map<std::string, ResourceFields, std::less<>> assets_;
};

}  // namespace engine
