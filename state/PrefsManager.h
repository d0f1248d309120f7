#pragma once

#include <string>

#include "platform/daily_reward.h"
#include "state/SaveKey.h"

// Every stored key of the game, in one table of key, type and default that the
// accessors below read. Getters are one store read; setters one store write
// (SetPlayerState and SetCrackterState write two keys, in that order). Nothing
// here flushes.
class PrefsManager {
  public:
    // clang-format off
    //     type                          name                  key                      default
    static constexpr SaveKey<int>         coinsEarned          {"COINSEARNED",          0};
    static constexpr SaveKey<int>         selectedPlayer       {"SELECTEDPlayer",       0};
    static constexpr SaveKey<int>         UnlockLastjeep       {"UnlockLastjeep",       0};
    static constexpr SaveKey<int>         UnlockLastChrackter  {"UnlockLastChrackter",  0};
    static constexpr SaveKey<int>         Crackter             {"Crackter",             0};
    static constexpr SaveKey<const char*> GameMode             {"GameMode",             "Free"};
    static constexpr SaveKey<int>         Modes                {"selectMode",           1};
    static constexpr SaveKey<int>         CurrentLevel         {"CURRENT_LEVEL",        0};
    static constexpr SaveKey<int>         UnlockedLevel        {"UNLOCKED_LEVEL",       1};
    // The same key as read by GetLockedLevel, with another default.
    static constexpr SaveKey<int>         LockedLevel          {UnlockedLevel.key,      0};
    static constexpr SaveKey<int>         unlockLevelSnow      {"UNLOCKLEVELSNOW",      1};
    static constexpr SaveKey<int>         LoadInt              {"LoadInt",              1};
    static constexpr SaveKey<int>         CurrentCarOnVideo    {"CURRENT_CarOnVideo",   0};
    static constexpr SaveKey<int>         CurrentCarShadow     {"CURRENT_CarShadow",    0};
    static constexpr SaveKey<int>         NosCounter           {"NosCounter",           2};
    static constexpr SaveKey<float>       Sounds               {"sounds",               1.0f};
    static constexpr SaveKey<int>         gameQuality          {"Quality",              2};
    static constexpr SaveKey<int>         controlls            {"Controls",             0};
    static constexpr SaveKey<int>         PrivacyPolicy        {"policy",               0};
    // Keys no screen uses; their accessors keep them reserved.
    static constexpr SaveKey<float>       FuelCapacity         {"FuelCapacity",         100.0f};
    static constexpr SaveKey<int>         CurrentPlayer        {"CURRENT_PLAYER",       0};
    static constexpr SaveKey<int>         ComeForSelection     {"ComeForSelection",     0};
    static constexpr SaveKey<int>         ComeForModeSelection {"ComeForModeSelection", 0};
    static constexpr SaveKey<int>         FirstTimeGame        {"FirstTimeGame",        0};
    static constexpr SaveKey<int>         selectedPlayerDirt   {"SELECTEDPlayerDirt",   0};
    static constexpr SaveKey<int>         unlockLevelDesert    {"UNLOCKLEVELDESERT",    1};
    static constexpr SaveKey<int>         ShowAds              {"ShowAds",              0};
    static constexpr SaveKey<int>         TestDrivePlayer      {"Testdrive",            0};
    static constexpr SaveKey<int>         ProfileFill          {"ProfileFill",          0};
    // Unlock flags per index: 1 = unlocked.
    static constexpr SaveKeyFamily<int>   PlayerPrefix         {"player",               0};
    static constexpr SaveKeyFamily<int>   CharacterPrefix      {"Chracter",             0};
    // The store screen's count of videos watched toward each of its coin offers,
    // which the screen reads and writes itself.
    static constexpr SaveKeyFamily<int>   WatchVideoPrefix     {"GetWatchVideo",        0};
    // The daily-reward package's streak, which the package reads and writes
    // itself: the day of the streak last claimed (0: never) and its calendar day.
    static constexpr SaveKey<int>         DailyRewardLastDay   {engine::DailyRewardScreen::kLastDayKey,  0};
    static constexpr SaveKey<int>         DailyRewardLastDate  {engine::DailyRewardScreen::kLastDateKey, 0};
    // Keys that screens read or write themselves: the profile name (read only
    // when the key exists), the rate-us prompt's switch (nonzero: never ask; the
    // game only reads it), and the character screen's own running coin total,
    // which nothing reads.
    static constexpr SaveKey<const char*> ProfileName          {"Enter Name...",        ""};
    static constexpr SaveKey<int>         RateUsStatus         {"RateUsStatus",         0};
    static constexpr SaveKey<int>         CharacterScreenCoins {"Coins",                0};
    // clang-format on

    // Game-mode values stored under "GameMode"; compared exactly.
    static constexpr const char* FreeModeValue = "free";
    static constexpr const char* LevelModeValue = "challange";
    static constexpr const char* DefaultModeValue = GameMode.fallback;

    static int GetCoinsValue();
    static void SetCoinsValue(int coins);
    // Adds (or, negative, takes) coins with the sum held within the 32-bit range,
    // so a large grant never wraps the balance negative. Returns the new balance.
    static int AddCoins(int amount);

    static int GetSelectedPlayerValue();
    static void SetSelectedPlayerValue(int vehicle);
    static int GetPlayerState(int playerNumber);
    static void SetPlayerState(int playerNumber, int PlayerVal);
    static int GetLastJeepUnlock();
    static void SetLastJeepUnlock(int vehicle);
    static int GetCracterState(int playerNumber);
    static void SetCrackterState(int playerNumber, int PlayerVal);
    static int GetLastCharcterUnlock();
    static void SetLastcharcterUnlock(int character);
    static int GetSelectedCracterValue();
    static void SetSelectedCracterValue(int character);
    static std::string GetGameMode();
    static void SetGameMode(const std::string& mode);
    static int GetLevelMode();
    static void SetLevelMode(int list);
    static int GetCurrentLevel();
    static void SetCurrentLevel(int level);
    static int GetLevelLocking();
    static void SetLevelLocking(int level);
    static int GetLockedLevel();
    static void SetLockedLevel(int level);
    static int GetSnowLevelLocking();
    static void SetSnowLevelLocking(int level);
    static int GetInterInt();
    static void SetInterInt(int value);
    static int GetCurrentCarOnVideo();
    static void SetCurrentCarOnVideo(int vehicle);
    static int GetCurrentCarShadow();
    static void SetCurrentCarShadow(int vehicle);
    static int GetNosCounter();
    static void SetNosCounter(int charges);
    static float GetSound();
    static void SetSound(float volume);
    static int GetGameQuality();
    static void SetGameQuality(int quality);
    static int GetControlls();
    static void SetControlls(int controls);
    static int GetPrivacyPolicy();
    static void SetPrivacyPolicy(int accepted);

    // Accessors no screen calls; they keep their keys reserved.
    static float GetFuel();
    static void SetFuel(float fuel);
    static int GetPlayer();
    static void SetPlayer(int player);
    static int GetComeForSelection();
    static void SetComeForSelection(int value);
    static int GetComeForModeSelection();
    static void SetComeForModeSelection(int value);
    static int GetFirstTimeGame();
    static void SetFirstTimeGame(int value);
    static int GetDirtSelectedPlayerValue();
    static void SetDirtSelectedPlayerValue(int vehicle);
    static int GetDesertLevelLocking();
    static void SetDesertLevelLocking(int level);
    static int GetAdValue();
    static void SetAdValue(int value);
    static int GetTestDrive();
    static void SetTestDrive(int value);
    static int GetProfileFill();
    static void SetProfileFill(int value);
};
