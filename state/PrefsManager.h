#pragma once

#include <string>

// Every stored key of the game, with its fixed key string and default. Getters
// are one store read; setters one store write (SetPlayerState and
// SetCrackterState write two keys, in that order). Nothing here flushes.
class PrefsManager {
  public:
    static constexpr const char* coinsEarned = "COINSEARNED";
    static constexpr const char* selectedPlayer = "SELECTEDPlayer";
    static constexpr const char* UnlockLastjeep = "UnlockLastjeep";
    static constexpr const char* UnlockLastChrackter = "UnlockLastChrackter";
    static constexpr const char* Crackter = "Crackter";
    static constexpr const char* Modes = "selectMode";
    static constexpr const char* CurrentLevel = "CURRENT_LEVEL";
    static constexpr const char* UnlockedLevel = "UNLOCKED_LEVEL";
    static constexpr const char* unlockLevelSnow = "UNLOCKLEVELSNOW";
    static constexpr const char* CurrentCarOnVideo = "CURRENT_CarOnVideo";
    static constexpr const char* CurrentCarShadow = "CURRENT_CarShadow";
    static constexpr const char* Sounds = "sounds";
    static constexpr const char* gameQuality = "Quality";
    static constexpr const char* controlls = "Controls";
    static constexpr const char* PrivacyPolicy = "policy";
    static constexpr const char* FuelCapacity = "FuelCapacity";
    static constexpr const char* CurrentPlayer = "CURRENT_PLAYER";
    static constexpr const char* ComeForSelection = "ComeForSelection";
    static constexpr const char* ComeForModeSelection = "ComeForModeSelection";
    static constexpr const char* FirstTimeGame = "FirstTimeGame";
    static constexpr const char* selectedPlayerDirt = "SELECTEDPlayerDirt";
    static constexpr const char* unlockLevelDesert = "UNLOCKLEVELDESERT";
    static constexpr const char* ShowAds = "ShowAds";
    // Key-family prefixes: the index follows in decimal, unpadded ("player3").
    static constexpr const char* PlayerPrefix = "player";
    static constexpr const char* CharacterPrefix = "Chracter";

    // Assigned once, before first use (constant-initialised).
    static const std::string GameMode;
    static const std::string TestDrivePlayer;
    static const std::string ProfileFill;
    static const std::string NosCounter;
    static const std::string LoadInt;

    // Game-mode values stored under "GameMode"; compared exactly.
    static constexpr const char* FreeModeValue = "free";
    static constexpr const char* LevelModeValue = "challange";
    static constexpr const char* DefaultModeValue = "Free";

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
