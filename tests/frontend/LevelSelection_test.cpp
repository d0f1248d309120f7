/*
 * Walks the level selection by tapping buttons in the menu scene, then reads back the stored prefs
 * and the state of the scene's objects. Most tests first store how far the player has come, open
 * the screen through the garage, and tap a list or mode; two of them go on into the gameplay scene
 * to see that the choice arrived. The last fixture leaves the menu out and builds single buttons,
 * so the step from stored progress to a button's look is also checked for lists 1 and 2.
 */
#include "frontend/LevelSelection.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/LockingManager.h"
#include "frontend/PlayerSelection.h"
#include "frontend/menu_scene_fixture.h"
#include "gameplay/LevelManager.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "platform/engine/scenes.h"
#include "platform/ui/button.h"
#include "state/PrefsManager.h"

namespace {

using testing_support::MenuSceneTest;

// How a level button looks: its three looks' children and whether it can be pressed.
struct Look {
    // The first three fields follow the order of the button's children: lock is child 0, next is
    // child 1, done is child 2.
    bool lock;
    bool next;
    bool done;
    // Read from the Button component, not from a child, so a button that looks locked but still
    // takes presses fails the comparison.
    bool pressable;
    friend bool operator==(const Look&, const Look&) = default;
};
// gtest prints both sides of a failed EXPECT_EQ through this, so a failure names the child that
// differs.
std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << "{lock " << look.lock << ", next " << look.next << ", done " << look.done
               << ", pressable " << look.pressable << "}";
}
constexpr Look kDone{false, false, true, true};
// The next level keeps its lock child on together with its next child and can still be pressed, so
// an active lock child alone does not mean the level is closed.
constexpr Look kNext{true, true, false, true};
constexpr Look kLocked{true, false, false, false};

Look lookOf(const engine::GameObject& button) {
    const auto childShown = [&](int i) {
        return button.transform().child(i)->gameObject().activeSelf();
    };
    // The braces fill Look by position, so this order has to change together with the fields.
    return {childShown(0), childShown(1), childShown(2),
            button.getComponent<engine::ui::Button>()->isActiveAndEnabled()};
}

class LevelSelectionTest : public MenuSceneTest {
  protected:
    // The level selection, reached from the garage's Play button.
    void openLevelSelection() {
        openMenu();
        tap("GarageButton");
        tap("PlayButton");
    }
    int levelCount() const {
        // Taken from the shipped content, so the loop over the buttons grows with the level list.
        return static_cast<int>(testing_support::shippedContent().levels.size());
    }
    // Button names count from 1, unlike the index the gameplay scene uses.
    Look level(int number) { return lookOf(object("Level" + std::to_string(number))); }
};

// The main list's buttons for a stored highest open level.
struct Progress {
    const char* name;
    int unlocked;  // 0: never stored
    int next;      // the level shown as next; 0: none
};

class LevelButtons : public LevelSelectionTest, public testing::WithParamInterface<Progress> {};

TEST_P(LevelButtons, ShowEachLevelDoneNextOrLockedByTheStoredProgress) {
    const Progress& row = GetParam();
    // A fresh install is made by writing nothing, which puts the value read for an absent key
    // under test.
    if (row.unlocked > 0) PrefsManager::SetLevelLocking(row.unlocked);
    openLevelSelection();
    tap("LevelModeButton");
    frames(1);  // the buttons take their looks as they first show
    ASSERT_TRUE(shown("Levels0"));
    // Nothing stored must act like a stored 1: the first level is open.
    const int open = row.unlocked > 0 ? row.unlocked : 1;
    for (int number = 1; number <= levelCount(); ++number) {
        // With 6 stored, level 5 is done, level 6 is next and level 7 is locked.
        const Look expected = number < open ? kDone : number == open ? kNext : kLocked;
        EXPECT_EQ(level(number), expected) << "level " << number;
    }
}

// The 11 row lies one past the tenth level, so each of ten buttons is done and none is next. A
// shipped list of eleven levels would make level 11 next there.
INSTANTIATE_TEST_SUITE_P(Main, LevelButtons,
                         testing::Values(Progress{"FreshInstall", 0, 1},
                                         Progress{"AfterLevelFive", 6, 6},
                                         Progress{"AllTenDone", 11, 0}),
                         [](const testing::TestParamInfo<Progress>& p) { return p.param.name; });

TEST_F(LevelSelectionTest, ALevelButtonStartsItsLevelAndALockedOneCannotBePressed) {
    PrefsManager::SetLevelLocking(4);
    openLevelSelection();
    tap("LevelModeButton");
    // With 4 stored, level 5 is just past the open one. The tap must leave no trace: no overlay,
    // and a current level still at 0.
    tap("Level5");
    EXPECT_FALSE(shown("Loading"));
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 0);
    // Level 2 is already done, which shows that finished levels can be played again.
    tap("Level2");
    EXPECT_EQ(PrefsManager::GetGameMode(), PrefsManager::LevelModeValue);
    EXPECT_EQ(PrefsManager::GetLevelMode(), 0);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 2);
    frames(2);
    EXPECT_EQ(engine::scenes::active().name(), "GamePlay");
    ASSERT_TRUE(LevelManager::instace);
    // The pref counts levels from 1 and the manager from 0, so a stored 2 arrives as 1.
    EXPECT_EQ(LevelManager::instace->CurrentLevel, 1);
}

TEST_F(LevelSelectionTest, FreeModeStoresFreeAndLoadsTheOpenWorld) {
    openLevelSelection();
    tap("FreeModeButton");
    EXPECT_EQ(PrefsManager::GetGameMode(), PrefsManager::FreeModeValue);
    // Checked before any further frame runs, while the menu scene with its overlay is still there
    // to look at.
    EXPECT_TRUE(shown("Loading"));
    frames(2);
    ASSERT_EQ(engine::scenes::active().name(), "GamePlay");
    ASSERT_TRUE(LevelManager::instace);
    EXPECT_TRUE(LevelManager::instace->FreeMode->activeInHierarchy());
    // Free mode shows its own object and picks no level, so this reference stays empty.
    EXPECT_FALSE(LevelManager::instace->CurrentLevelProperties);
}

// The list buttons open as the main list's progress passes 10 and 20.
struct Boundary {
    int unlocked;
    bool desertOpen;
    bool snowOpen;
};

// gtest finds this by the type's namespace and uses it to describe the row when a test fails.
void PrintTo(const Boundary& row, std::ostream* out) {
    *out << "unlocked " << row.unlocked;
}

class ListButtons : public LevelSelectionTest, public testing::WithParamInterface<Boundary> {};

TEST_P(ListButtons, OpenPastTheirBoundaryAndOnlyThenTakeAPress) {
    const Boundary& row = GetParam();
    PrefsManager::SetLevelLocking(row.unlocked);
    openLevelSelection();
    // A visible lock means a closed list, hence the negation.
    EXPECT_EQ(!shown("DesertLock"), row.desertOpen);
    EXPECT_EQ(!shown("SnowLock"), row.snowOpen);
    // Each row taps the snow list. A closed list must keep the modes panel up, so exactly one of
    // the two panels shows afterwards.
    tap("SnowButton");
    EXPECT_EQ(shown("Levels1"), row.snowOpen);
    EXPECT_EQ(shown("Modes"), !row.snowOpen);
}

// The rows sit on both sides of each boundary: 10 keeps desert shut and 11 opens it, 20 keeps snow
// shut and 21 opens it.
INSTANTIATE_TEST_SUITE_P(Shipped, ListButtons,
                         testing::Values(Boundary{10, false, false}, Boundary{11, true, false},
                                         Boundary{20, true, false}, Boundary{21, true, true}),
                         [](const testing::TestParamInfo<Boundary>& p) {
                             // gtest needs a unique name made of letters and digits for each row;
                             // the progress value differs in each.
                             return "Unlocked" + std::to_string(p.param.unlocked);
                         });

TEST_F(LevelSelectionTest, AListTheDataDoesNotHoldShowsNoButtonsAndAStrayListIsClamped) {
    // 21 is the lowest progress that opens the snow list, so its button takes the tap below.
    PrefsManager::SetLevelLocking(21);
    openLevelSelection();
    tap("SnowButton");
    EXPECT_EQ(PrefsManager::GetLevelMode(), 1);
    EXPECT_EQ(object("LevelButtons1").transform().childCount(), 0u);
    tap("Levels1Back");
    ASSERT_TRUE(shown("Modes"));

    LevelSelection& levels = *object("LevelSelection").getComponent<LevelSelection>();
    // Called directly with an index past the last list, 2. The call must fall back to list 2 and
    // log the error rather than fail.
    levels.ModeSelected(7);
    EXPECT_TRUE(shown("Levels2"));
    // Exactly one error also means that opening the empty snow list logged none.
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
    EXPECT_TRUE(log.contains("stored level list 7 is outside 0 to 2; showing list 2"));
}

// LockingManager alone: a button of each list against the key it reads.
class LockingManagerTest : public testing_support::GameTest {
  protected:
    engine::GameObject& levelButton(int id, int lockingValue) {
        engine::GameObject& button = engine::createObject("Level" + std::to_string(id));
        button.addComponent<engine::ui::Button>();
        for (const char* look : {"Lock", "Next", "Done"}) {
            // Starts with only the lock child on, in the child order lookOf reads, so the done and
            // next looks can only come from LockingManager.
            engine::createObject(look, &button.transform()).setActive(look == std::string("Lock"));
        }
        auto& locking = button.addComponent<LockingManager>();
        // Both values go in before the caller runs its frame, after which the look is read.
        locking.ID = id;
        locking.LockingValue = lockingValue;
        return button;
    }
};

TEST_F(LockingManagerTest, EachListReadsItsOwnProgressAndOthersKeepTheValueSetOnTheButton) {
    PrefsManager::SetLevelLocking(5);
    PrefsManager::SetSnowLevelLocking(2);
    struct Row {
        int list;
        int id;
        Look look;
    };
    // List 0 is measured against 5, list 1 against 2, and list 2 against the 8 set on the button.
    for (const Row& row : {Row{0, 4, kDone}, Row{0, 5, kNext}, Row{0, 6, kLocked}, Row{1, 1, kDone},
                           Row{1, 2, kNext}, Row{1, 3, kLocked}, Row{2, 7, kDone}, Row{2, 8, kNext},
                           Row{2, 9, kLocked}}) {
        PrefsManager::SetLevelMode(row.list);
        // Each button is given 8, which would make level 6 of list 0 done. Its locked look shows
        // that the stored 5 replaced the 8.
        engine::GameObject& button = levelButton(row.id, 8);
        frames(1);
        EXPECT_EQ(lookOf(button), row.look) << "list " << row.list << " level " << row.id;
    }
}

}  // namespace
