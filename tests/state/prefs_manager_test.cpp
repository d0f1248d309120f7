/*
 * Checks the saved-preference accessors against a recording in-memory store, installed as the
 * engine's preferences for the length of each test. Plain accessors share one table that ties a
 * key and its default to a getter and a setter, and three tests walk it for defaults, writes and
 * values of a foreign type. The indexed unlock keys and the coin arithmetic do not fit that shape
 * and have tests of their own. Two views of the store are used: `writes` is the ordered log of
 * keys written, `values` is what is held now.
 */
#include "state/PrefsManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "runtime/preferences/memory_preference_store.h"
#include "support/recording_store.h"

namespace {

using Value = engine::MemoryPreferenceStore::Value;

using testing_support::RecordingStore;

class PrefsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::installPreferences(&store); }
    // Runs before the fixture's members are destroyed, so the engine never keeps a pointer to a
    // store that is gone.
    void TearDown() override { engine::installPreferences(nullptr); }

    // A new fixture is made for each test, so each one starts from an empty store.
    RecordingStore store;
};

// One entry of the key table with the accessors that should reach it: the
// test takes the key and the default from the table, as the accessors do.
struct Accessor {
    // Borrowed, not copied: the key's text must outlive the table.
    const char* key;
    // The type held here also steers the tests: `sampleFor` and `foreignFor` choose their values
    // by it.
    Value fallback;
    std::function<Value()> get;
    // Unpacks with `std::get`, which throws if the value holds a type other than the accessor's.
    std::function<void(const Value&)> set;
};

// The key's type picks the overload, so pairing a key with a getter or setter of another type does
// not compile.
Accessor entry(const SaveKey<int>& key, int (*get)(), void (*set)(int)) {
    return {key.key, key.fallback, [get] { return Value(get()); },
            [set](const Value& v) { set(std::get<int>(v)); }};
}

Accessor entry(const SaveKey<float>& key, float (*get)(), void (*set)(float)) {
    return {key.key, key.fallback, [get] { return Value(get()); },
            [set](const Value& v) { set(std::get<float>(v)); }};
}

Accessor entry(const SaveKey<const char*>& key, std::string (*get)(),
               void (*set)(const std::string&)) {
    // The default is a C string; as a `std::string` it compares by content with what the getter
    // returns.
    return {key.key, std::string(key.fallback), [get] { return Value(get()); },
            [set](const Value& v) { set(std::get<std::string>(v)); }};
}

// Built on the first call and then shared. The rows hold functions and no store, so one table
// serves tests that each install their own. The table tests reach only what is listed, so a new
// accessor pair needs a row here.
const std::vector<Accessor>& accessors() {
    using P = PrefsManager;
    static const std::vector<Accessor> table = {
        entry(P::coinsEarned, P::GetCoinsValue, P::SetCoinsValue),
        entry(P::selectedPlayer, P::GetSelectedPlayerValue, P::SetSelectedPlayerValue),
        entry(P::UnlockLastjeep, P::GetLastJeepUnlock, P::SetLastJeepUnlock),
        entry(P::UnlockLastChrackter, P::GetLastCharcterUnlock, P::SetLastcharcterUnlock),
        entry(P::Crackter, P::GetSelectedCracterValue, P::SetSelectedCracterValue),
        entry(P::GameMode, P::GetGameMode, P::SetGameMode),
        entry(P::Modes, P::GetLevelMode, P::SetLevelMode),
        entry(P::CurrentLevel, P::GetCurrentLevel, P::SetCurrentLevel),
        entry(P::UnlockedLevel, P::GetLevelLocking, P::SetLevelLocking),
        entry(P::LockedLevel, P::GetLockedLevel, P::SetLockedLevel),
        entry(P::unlockLevelSnow, P::GetSnowLevelLocking, P::SetSnowLevelLocking),
        entry(P::LoadInt, P::GetInterInt, P::SetInterInt),
        entry(P::CurrentCarOnVideo, P::GetCurrentCarOnVideo, P::SetCurrentCarOnVideo),
        entry(P::CurrentCarShadow, P::GetCurrentCarShadow, P::SetCurrentCarShadow),
        entry(P::NosCounter, P::GetNosCounter, P::SetNosCounter),
        entry(P::Sounds, P::GetSound, P::SetSound),
        entry(P::gameQuality, P::GetGameQuality, P::SetGameQuality),
        entry(P::controlls, P::GetControlls, P::SetControlls),
        entry(P::PrivacyPolicy, P::GetPrivacyPolicy, P::SetPrivacyPolicy),
        entry(P::FuelCapacity, P::GetFuel, P::SetFuel),
        entry(P::CurrentPlayer, P::GetPlayer, P::SetPlayer),
        entry(P::ComeForSelection, P::GetComeForSelection, P::SetComeForSelection),
        entry(P::ComeForModeSelection, P::GetComeForModeSelection, P::SetComeForModeSelection),
        entry(P::FirstTimeGame, P::GetFirstTimeGame, P::SetFirstTimeGame),
        entry(P::selectedPlayerDirt, P::GetDirtSelectedPlayerValue, P::SetDirtSelectedPlayerValue),
        entry(P::unlockLevelDesert, P::GetDesertLevelLocking, P::SetDesertLevelLocking),
        entry(P::ShowAds, P::GetAdValue, P::SetAdValue),
        entry(P::TestDrivePlayer, P::GetTestDrive, P::SetTestDrive),
        entry(P::ProfileFill, P::GetProfileFill, P::SetProfileFill),
    };
    return table;
}

// A value of the accessor's type that differs from its default.
Value sampleFor(const Value& fallback) {
    // These must stay different from the defaults in the table: with an equal value, a getter that
    // ignored the store would still pass the read-back.
    if (std::holds_alternative<int>(fallback)) return 7;
    if (std::holds_alternative<float>(fallback)) return 0.25f;
    return std::string("challange");
}

// A value of another type than the accessor's.
Value foreignFor(const Value& fallback) {
    // The text is a number on purpose: a read that converted between types would give 5 instead of
    // falling back to the default.
    return std::holds_alternative<std::string>(fallback) ? Value(5) : Value(std::string("5"));
}

TEST_F(PrefsManagerTest, FreshInstallReadsEveryDefaultAndCreatesNoKey) {
    for (const Accessor& accessor : accessors()) {
        EXPECT_EQ(accessor.get(), accessor.fallback) << accessor.key;
    }
    // Looked at after all the getters have run, so one that saved its default on first read would
    // fail here.
    EXPECT_TRUE(store.values.values().empty());
}

TEST_F(PrefsManagerTest, EachSetterWritesOnlyItsKeyWithItsTypeAndTheGetterReadsIt) {
    for (const Accessor& accessor : accessors()) {
        store.deleteAll();
        // Cleared after `deleteAll()`, so the log holds only the setter's own writes, whatever the
        // deletion may have recorded.
        store.writes.clear();
        const Value sample = sampleFor(accessor.fallback);
        accessor.set(sample);
        EXPECT_EQ(store.writes, std::vector<std::string>{accessor.key});
        // An assertion that ends the test, because the next line dereferences `begin()`, which an
        // empty store does not allow.
        ASSERT_EQ(store.values.values().size(), 1u) << accessor.key;
        // Variants are equal only if they hold the same type as well as the same value, so this
        // checks the stored type too.
        EXPECT_EQ(store.values.values().begin()->second, sample) << accessor.key;
        EXPECT_EQ(accessor.get(), sample) << accessor.key;
    }
}

TEST_F(PrefsManagerTest, AKeyHoldingAnotherTypeReadsAsTheDefault) {
    for (const Accessor& accessor : accessors()) {
        // Put straight into the held values, since the typed setter could not store a foreign
        // type.
        store.values.set(accessor.key, foreignFor(accessor.fallback));
        EXPECT_EQ(accessor.get(), accessor.fallback) << accessor.key;
    }
}

// The families append the index in decimal, unpadded, to their prefix.
TEST_F(PrefsManagerTest, UnlockSettersWriteTheIndexedKeyThenTheLastUnlocked) {
    const std::string lastVehicle = PrefsManager::UnlockLastjeep.key;
    const std::string lastCharacter = PrefsManager::UnlockLastChrackter.key;
    PrefsManager::SetPlayerState(4, 1);
    PrefsManager::SetPlayerState(12, 0);
    PrefsManager::SetCrackterState(3, 1);
    // Three calls give six writes: each stores its indexed key first and the last-unlocked key
    // second.
    EXPECT_EQ(store.writes, (std::vector<std::string>{"player4", lastVehicle, "player12",
                                                      lastVehicle, "Chracter3", lastCharacter}));
    EXPECT_EQ(store.getInt("player4", -1), 1);
    EXPECT_EQ(store.getInt("player12", -1), 0);
    EXPECT_EQ(store.getInt(lastVehicle, -1), 12);  // still written for a 0
    EXPECT_EQ(store.getInt("Chracter3", -1), 1);
    // The last-unlocked key takes the index, 3, and not the state, 1.
    EXPECT_EQ(store.getInt(lastCharacter, -1), 3);
    EXPECT_EQ(PrefsManager::GetPlayerState(4), 1);
    EXPECT_EQ(PrefsManager::GetCracterState(3), 1);
    // Indexes 5 and 0 were never written, so both read as 0.
    EXPECT_EQ(PrefsManager::GetPlayerState(5), 0);
    EXPECT_EQ(PrefsManager::GetCracterState(0), 0);
}

TEST_F(PrefsManagerTest, AddCoinsHoldsTheBalanceWithinTheIntRange) {
    struct Case {
        int balance;
        int amount;
        int expected;
    };
    // Sums outside the range stop at its ends: INT_MAX - 10 plus 25000 would pass the top by 24990
    // and gives INT_MAX. Operands of opposite sign cannot overflow, so those rows expect the exact
    // sum, as in INT_MAX + INT_MIN = -1.
    const Case cases[] = {
        {0, 25000, 25000},
        {100, -30, 70},
        {INT_MAX - 10, 25000, INT_MAX},  // a grant on a large balance stays positive
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MIN + 5, -10, INT_MIN},
        {INT_MIN, INT_MIN, INT_MIN},
        {-5, INT_MAX, INT_MAX - 5},
        {INT_MAX, INT_MIN, -1},
    };
    for (const Case& c : cases) {
        PrefsManager::SetCoinsValue(c.balance);
        // Setting the starting balance is itself a write, so it is dropped from the log before the
        // call under test.
        store.writes.clear();
        EXPECT_EQ(PrefsManager::AddCoins(c.amount), c.expected) << c.balance << " + " << c.amount;
        EXPECT_EQ(PrefsManager::GetCoinsValue(), c.expected);
        // One write for the whole addition, clamped or not, and none from reading the balance
        // back.
        EXPECT_EQ(store.writes, std::vector<std::string>{PrefsManager::coinsEarned.key});
    }
}

}  // namespace
