#pragma once

#include <string>
#include <string_view>

// The addresses the menu hands to the platform: the store's page of this game,
// the developer's page, the privacy page. Only web pages and the store's own
// links are ever opened, so a faulty setting cannot start some other app.
class StoreLinks {
  public:
    // The store app's own scheme ("store://...").
    static constexpr std::string_view kStoreScheme = "store";
    // The settings' values until the menu data sets them.
    static constexpr const char* kDefaultStore = "https://store.drivegame.example";
    static constexpr const char* kDefaultDeveloperPage =
        "https://store.drivegame.example/store/apps/developer?id=Drive+Game";

    // The store's app-details page: `storeAddress` + "/store/apps/details?id="
    // + the identifier, percent-encoded.
    static std::string AppDetailsPage(std::string_view storeAddress, std::string_view identifier);
    // Every byte but the unreserved letters, digits and "-._~" as %XX.
    static std::string PercentEncode(std::string_view value);
    // An http, https or store address with something after "://" and no
    // spaces or control characters.
    static bool IsOpenable(std::string_view url);
    // Opens an openable address; anything else gets an error line naming `what`.
    static bool Open(std::string_view url, std::string_view what);
    // Opens the store's page of the running game; without an application
    // identifier nothing opens and `who` writes an error line.
    static bool OpenAppDetails(std::string_view storeAddress, std::string_view who);
};
