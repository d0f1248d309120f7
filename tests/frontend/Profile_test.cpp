/*
 * Types names into the menu's name field through the pointer and checks what is stored, what the
 * greeting shows and what survives a reload of the menu scene. The fixture puts a recording store
 * in place of the usual preferences, so a test can check the order of writes as well as their
 * values. Open the menu before saving a name, because the helper taps widgets of that scene.
 */
#include "frontend/Profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frontend/menu_scene_fixture.h"
#include "platform/ui/input_field.h"
#include "runtime/preferences/memory_preference_store.h"
#include "support/recording_store.h"

namespace {

using testing_support::MenuSceneTest;

class ProfileTest : public MenuSceneTest {
  protected:
    ProfileTest() { engine::installPreferences(&store); }
    // The shared preferences go back in before the members are destroyed, so the engine is not
    // left pointing at a dead store.
    ~ProfileTest() override { engine::installPreferences(&prefs); }

    int flushes() const { return static_cast<int>(std::ranges::count(store.writes, "flush")); }

    testing_support::RecordingStore store;

    void saveName(const std::string& name) {
        tap("ProfileButton");
        object("NameInput").getComponent<engine::ui::InputField>()->setText(name);
        tap("SaveNameButton");
    }
};

TEST_F(ProfileTest, ASavedNameIsFlushedGreetedAndStillThereAfterARestart) {
    openMenu();
    // The scene's own greeting has to be read before the first save replaces it; the last check
    // compares against it.
    const std::string sceneText = text("Greeting");
    saveName("Sam");
    EXPECT_EQ(text("Greeting"), "Hello, Sam!");
    EXPECT_EQ(store.getString(Profile::playerNameKey, ""), "Sam");
    EXPECT_EQ(flushes(), 1);
    EXPECT_EQ(store.writes.back(), "flush") << "right after the name";
    openMenu();
    EXPECT_EQ(text("Greeting"), "Hello, Sam!");
    EXPECT_EQ(object("NameInput").getComponent<engine::ui::InputField>()->text(), "Sam");

    saveName("");
    EXPECT_TRUE(store.hasKey(Profile::playerNameKey));
    openMenu();
    EXPECT_EQ(text("Greeting"), sceneText) << "an empty name keeps the scene's greeting";
}

TEST_F(ProfileTest, TheGreetingShowsMarkupAsTypedAndCutsALongName) {
    struct Row {
        std::string typed;
        std::string stored;
        std::string greeting;
    };
    const std::string twenty(Profile::kMaxNameCharacters, 'a');
    // Twenty two-byte letters and one more.
    std::string umlauts;
    // The loop runs one past the limit: with a limit of 20 it makes 21 letters in 42 bytes, and
    // the cut keeps 40 bytes. A cut that counted bytes would keep only ten letters.
    for (std::size_t i = 0; i <= Profile::kMaxNameCharacters; ++i) umlauts += "\xC3\xBC";
    const std::string cutUmlauts = umlauts.substr(0, 2 * Profile::kMaxNameCharacters);
    openMenu();
    // The stored name keeps the typed angle brackets. Only the greeting swaps them for U+2039 and
    // U+203A, so the tags show as text.
    for (const Row& row :
         {Row{"<b>Sam</b>", "<b>Sam</b>", "Hello, \u2039b\u203aSam\u2039/b\u203a!"},
          Row{twenty + "bcd", twenty, "Hello, " + twenty + "!"},
          Row{umlauts, cutUmlauts, "Hello, " + cutUmlauts + "!"}}) {
        SCOPED_TRACE(row.typed);
        saveName(row.typed);
        EXPECT_EQ(store.getString(Profile::playerNameKey, ""), row.stored);
        EXPECT_EQ(text("Greeting"), row.greeting);
    }
}

}  // namespace
