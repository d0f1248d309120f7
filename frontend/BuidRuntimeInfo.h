#pragma once

#include <memory>
#include <string>

// The build information asset: the build's version text and number, which the
// build writes into the application's stored assets as "BuildRuntimeInfoSettings".
class BuidRuntimeInfo {
  public:
    static constexpr const char* AssetName = "BuildRuntimeInfoSettings";

    std::string Version;
    int BuildId = 0;

    // The loaded asset, loaded on first use; null (and tried again next time)
    // when the application holds none.
    static const BuidRuntimeInfo* Instance();
    static std::shared_ptr<BuidRuntimeInfo> LoadInfo();

    // The asset once loaded.
    static inline std::shared_ptr<BuidRuntimeInfo> _instance;
};
