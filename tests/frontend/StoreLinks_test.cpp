/*
 * Checks which addresses may be handed to the system to open, and how the address of an app's
 * store page is put together from a base and an identifier.
 */
#include "frontend/StoreLinks.h"

#include <gtest/gtest.h>

namespace {

TEST(StoreLinks, OnlyWebAndStoreAddressesOpen) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme matches in either case, something must follow the "://", and a space or a line
    // break anywhere refuses the whole address.
    for (const Case& c :
         {Case{"https://store.example/store/apps/details?id=a", true},
          Case{"HTTP://store.example", true}, Case{"store://details?id=com.studio.drivegame", true},
          Case{"intent://scan#Intent;end", false}, Case{"javascript://alert(1)", false},
          Case{"file:///etc/passwd", false}, Case{"https://", false},
          Case{"store.example/page", false}, Case{"https://store.example/a b", false},
          Case{"https://store.example/\n", false}}) {
        EXPECT_EQ(StoreLinks::IsOpenable(c.url), c.openable) << c.url;
    }
}

TEST(StoreLinks, TheAppDetailsPageEscapesTheIdentifier) {
    EXPECT_EQ(StoreLinks::AppDetailsPage("https://store.example/", "com.studio.drivegame"),
              "https://store.example/store/apps/details?id=com.studio.drivegame");
    // The base works with or without its closing slash. Escaping goes byte by byte, so the two
    // UTF-8 bytes of é become %C3%A9.
    EXPECT_EQ(StoreLinks::AppDetailsPage("https://store.example", "a&b=c#d/é"),
              "https://store.example/store/apps/details?id=a%26b%3Dc%23d%2F%C3%A9");
}

}  // namespace
