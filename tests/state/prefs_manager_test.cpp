#include "state/PrefsManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "runtime/preferences/memory_preference_store.h"

namespace {

using Value = engine::MemoryPreferenceStore::Value;

// An in-memory store that also records every write, in order.
class RecordingStore final : public engine::PreferenceStore {
  public:
    int getInt(std::string_view key, int fallback) const override {
        return values.getInt(key, fallback);
    }
    float getFloat(std::string_view key, float fallback) const override {
        return values.getFloat(key, fallback);
    }
    std::string getString(std::string_view key, std::string_view fallback) const override {
        return values.getString(key, fallback);
    }
    void setInt(std::string_view key, int value) override { record(key, value); }
    void setFloat(std::string_view key, float value) override { record(key, value); }
    void setString(std::string_view key, std::string_view value) override {
        record(key, std::string(value));
    }
    bool hasKey(std::string_view key) const override { return values.hasKey(key); }
    void deleteAll() override { values.deleteAll(); }
    void flush() override { writes.push_back("flush"); }

    engine::MemoryPreferenceStore values;
    std::vector<std::string> writes;

  private:
    void record(std::string_view key, Value value) {
        writes.push_back(std::string(key));
        values.set(key, std::move(value));
    }
};

class PrefsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::installPreferences(&store); }
    void TearDown() override { engine::installPreferences(nullptr); }

    RecordingStore store;
};

// One stored key: its exact string, its default, and the accessors that reach it.
struct Accessor {
    const char* key;
    Value fallback;
    std::function<Value()> get;
    std::function<void(const Value&)> set;
};

Accessor ints(const char* key, int fallback, int (*get)(), void (*set)(int)) {
    return {key, fallback, [get] { return Value(get()); },
            [set](const Value& v) { set(std::get<int>(v)); }};
}

Accessor floats(const char* key, float fallback, float (*get)(), void (*set)(float)) {
    return {key, fallback, [get] { return Value(get()); },
            [set](const Value& v) { set(std::get<float>(v)); }};
}

const std::vector<Accessor>& accessors() {
    using P = PrefsManager;
    static const std::vector<Accessor> table = {
        ints("COINSEARNED", 0, P::GetCoinsValue, P::SetCoinsValue),
        ints("SELECTEDPlayer", 0, P::GetSelectedPlayerValue, P::SetSelectedPlayerValue),
        ints("UnlockLastjeep", 0, P::GetLastJeepUnlock, P::SetLastJeepUnlock),
        ints("UnlockLastChrackter", 0, P::GetLastCharcterUnlock, P::SetLastcharcterUnlock),
        ints("Crackter", 0, P::GetSelectedCracterValue, P::SetSelectedCracterValue),
        {"GameMode", std::string("Free"), [] { return Value(P::GetGameMode()); },
         [](const Value& v) { P::SetGameMode(std::get<std::string>(v)); }},
        ints("selectMode", 1, P::GetLevelMode, P::SetLevelMode),
        ints("CURRENT_LEVEL", 0, P::GetCurrentLevel, P::SetCurrentLevel),
        ints("UNLOCKED_LEVEL", 1, P::GetLevelLocking, P::SetLevelLocking),
        ints("UNLOCKED_LEVEL", 0, P::GetLockedLevel, P::SetLockedLevel),
        ints("UNLOCKLEVELSNOW", 1, P::GetSnowLevelLocking, P::SetSnowLevelLocking),
        ints("LoadInt", 1, P::GetInterInt, P::SetInterInt),
        ints("CURRENT_CarOnVideo", 0, P::GetCurrentCarOnVideo, P::SetCurrentCarOnVideo),
        ints("CURRENT_CarShadow", 0, P::GetCurrentCarShadow, P::SetCurrentCarShadow),
        ints("NosCounter", 2, P::GetNosCounter, P::SetNosCounter),
        floats("sounds", 1.0f, P::GetSound, P::SetSound),
        ints("Quality", 2, P::GetGameQuality, P::SetGameQuality),
        ints("Controls", 0, P::GetControlls, P::SetControlls),
        ints("policy", 0, P::GetPrivacyPolicy, P::SetPrivacyPolicy),
        floats("FuelCapacity", 100.0f, P::GetFuel, P::SetFuel),
        ints("CURRENT_PLAYER", 0, P::GetPlayer, P::SetPlayer),
        ints("ComeForSelection", 0, P::GetComeForSelection, P::SetComeForSelection),
        ints("ComeForModeSelection", 0, P::GetComeForModeSelection, P::SetComeForModeSelection),
        ints("FirstTimeGame", 0, P::GetFirstTimeGame, P::SetFirstTimeGame),
        ints("SELECTEDPlayerDirt", 0, P::GetDirtSelectedPlayerValue, P::SetDirtSelectedPlayerValue),
        ints("UNLOCKLEVELDESERT", 1, P::GetDesertLevelLocking, P::SetDesertLevelLocking),
        ints("ShowAds", 0, P::GetAdValue, P::SetAdValue),
        ints("Testdrive", 0, P::GetTestDrive, P::SetTestDrive),
        ints("ProfileFill", 0, P::GetProfileFill, P::SetProfileFill),
    };
    return table;
}

// A value of the accessor's type that differs from its default.
Value sampleFor(const Value& fallback) {
    if (std::holds_alternative<int>(fallback)) return 7;
    if (std::holds_alternative<float>(fallback)) return 0.25f;
    return std::string("challange");
}

// A value of another type than the accessor's.
Value foreignFor(const Value& fallback) {
    return std::holds_alternative<std::string>(fallback) ? Value(5) : Value(std::string("5"));
}

TEST_F(PrefsManagerTest, FreshInstallReadsEveryDefaultAndCreatesNoKey) {
    for (const Accessor& accessor : accessors()) {
        EXPECT_EQ(accessor.get(), accessor.fallback) << accessor.key;
    }
    EXPECT_TRUE(store.values.values().empty());
}

TEST_F(PrefsManagerTest, EachSetterWritesOnlyItsKeyWithItsTypeAndTheGetterReadsIt) {
    for (const Accessor& accessor : accessors()) {
        store.deleteAll();
        store.writes.clear();
        const Value sample = sampleFor(accessor.fallback);
        accessor.set(sample);
        EXPECT_EQ(store.writes, std::vector<std::string>{accessor.key});
        ASSERT_EQ(store.values.values().size(), 1u) << accessor.key;
        EXPECT_EQ(store.values.values().begin()->second, sample) << accessor.key;
        EXPECT_EQ(accessor.get(), sample) << accessor.key;
    }
}

TEST_F(PrefsManagerTest, AKeyHoldingAnotherTypeReadsAsTheDefault) {
    for (const Accessor& accessor : accessors()) {
        store.values.set(accessor.key, foreignFor(accessor.fallback));
        EXPECT_EQ(accessor.get(), accessor.fallback) << accessor.key;
    }
}

TEST_F(PrefsManagerTest, UnlockSettersWriteTheIndexedKeyThenTheLastUnlocked) {
    PrefsManager::SetPlayerState(4, 1);
    PrefsManager::SetPlayerState(12, 0);
    PrefsManager::SetCrackterState(3, 1);
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{"player4", "UnlockLastjeep", "player12", "UnlockLastjeep",
                                        "Chracter3", "UnlockLastChrackter"}));
    EXPECT_EQ(store.getInt("player4", -1), 1);
    EXPECT_EQ(store.getInt("player12", -1), 0);
    EXPECT_EQ(store.getInt("UnlockLastjeep", -1), 12);  // still written for a 0
    EXPECT_EQ(store.getInt("Chracter3", -1), 1);
    EXPECT_EQ(store.getInt("UnlockLastChrackter", -1), 3);
    EXPECT_EQ(PrefsManager::GetPlayerState(4), 1);
    EXPECT_EQ(PrefsManager::GetCracterState(3), 1);
    EXPECT_EQ(PrefsManager::GetPlayerState(5), 0);
    EXPECT_EQ(PrefsManager::GetCracterState(0), 0);
}

TEST_F(PrefsManagerTest, AddCoinsHoldsTheBalanceWithinTheIntRange) {
    struct Case {
        int balance;
        int amount;
        int expected;
    };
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
        store.writes.clear();
        EXPECT_EQ(PrefsManager::AddCoins(c.amount), c.expected) << c.balance << " + " << c.amount;
        EXPECT_EQ(PrefsManager::GetCoinsValue(), c.expected);
        EXPECT_EQ(store.writes, std::vector<std::string>{"COINSEARNED"});
    }
}

}  // namespace
