#include "state/PrefsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/preferences.h"

namespace {

engine::PreferenceStore& store() {
    return engine::preferences();
}

int readInt(const char* key, int defaultValue) {
    return store().getInt(key, defaultValue);
}
void writeInt(const char* key, int value) {
    store().setInt(key, value);
}

std::string familyKey(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

}  // namespace

// constinit: the names hold their text before any other file's static
// initialisation runs, so a read made that early still uses the right key.
constinit const std::string PrefsManager::GameMode = "GameMode";
constinit const std::string PrefsManager::TestDrivePlayer = "Testdrive";
constinit const std::string PrefsManager::ProfileFill = "ProfileFill";
constinit const std::string PrefsManager::NosCounter = "NosCounter";
constinit const std::string PrefsManager::LoadInt = "LoadInt";

int PrefsManager::GetCoinsValue() {
    return readInt(coinsEarned, 0);
}
void PrefsManager::SetCoinsValue(int coins) {
    writeInt(coinsEarned, coins);
}

int PrefsManager::AddCoins(int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(GetCoinsValue()) + amount;
    const std::int64_t held = std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max());
    SetCoinsValue(static_cast<int>(held));
    return static_cast<int>(held);
}

int PrefsManager::GetSelectedPlayerValue() {
    return readInt(selectedPlayer, 0);
}
void PrefsManager::SetSelectedPlayerValue(int vehicle) {
    writeInt(selectedPlayer, vehicle);
}

int PrefsManager::GetPlayerState(int playerNumber) {
    return store().getInt(familyKey(PlayerPrefix, playerNumber), 0);
}
void PrefsManager::SetPlayerState(int playerNumber, int PlayerVal) {
    store().setInt(familyKey(PlayerPrefix, playerNumber), PlayerVal);
    SetLastJeepUnlock(playerNumber);
}
int PrefsManager::GetLastJeepUnlock() {
    return readInt(UnlockLastjeep, 0);
}
void PrefsManager::SetLastJeepUnlock(int vehicle) {
    writeInt(UnlockLastjeep, vehicle);
}

int PrefsManager::GetCracterState(int playerNumber) {
    return store().getInt(familyKey(CharacterPrefix, playerNumber), 0);
}
void PrefsManager::SetCrackterState(int playerNumber, int PlayerVal) {
    store().setInt(familyKey(CharacterPrefix, playerNumber), PlayerVal);
    SetLastcharcterUnlock(playerNumber);
}
int PrefsManager::GetLastCharcterUnlock() {
    return readInt(UnlockLastChrackter, 0);
}
void PrefsManager::SetLastcharcterUnlock(int character) {
    writeInt(UnlockLastChrackter, character);
}
int PrefsManager::GetSelectedCracterValue() {
    return readInt(Crackter, 0);
}
void PrefsManager::SetSelectedCracterValue(int character) {
    writeInt(Crackter, character);
}

std::string PrefsManager::GetGameMode() {
    return store().getString(GameMode, DefaultModeValue);
}
void PrefsManager::SetGameMode(const std::string& mode) {
    store().setString(GameMode, mode);
}
int PrefsManager::GetLevelMode() {
    return readInt(Modes, 1);
}
void PrefsManager::SetLevelMode(int list) {
    writeInt(Modes, list);
}
int PrefsManager::GetCurrentLevel() {
    return readInt(CurrentLevel, 0);
}
void PrefsManager::SetCurrentLevel(int level) {
    writeInt(CurrentLevel, level);
}
int PrefsManager::GetLevelLocking() {
    return readInt(UnlockedLevel, 1);
}
void PrefsManager::SetLevelLocking(int level) {
    writeInt(UnlockedLevel, level);
}
int PrefsManager::GetLockedLevel() {
    return readInt(UnlockedLevel, 0);
}
void PrefsManager::SetLockedLevel(int level) {
    writeInt(UnlockedLevel, level);
}
int PrefsManager::GetSnowLevelLocking() {
    return readInt(unlockLevelSnow, 1);
}
void PrefsManager::SetSnowLevelLocking(int level) {
    writeInt(unlockLevelSnow, level);
}
int PrefsManager::GetInterInt() {
    return store().getInt(LoadInt, 1);
}
void PrefsManager::SetInterInt(int value) {
    store().setInt(LoadInt, value);
}
int PrefsManager::GetCurrentCarOnVideo() {
    return readInt(CurrentCarOnVideo, 0);
}
void PrefsManager::SetCurrentCarOnVideo(int vehicle) {
    writeInt(CurrentCarOnVideo, vehicle);
}
int PrefsManager::GetCurrentCarShadow() {
    return readInt(CurrentCarShadow, 0);
}
void PrefsManager::SetCurrentCarShadow(int vehicle) {
    writeInt(CurrentCarShadow, vehicle);
}
int PrefsManager::GetNosCounter() {
    return store().getInt(NosCounter, 2);
}
void PrefsManager::SetNosCounter(int charges) {
    store().setInt(NosCounter, charges);
}
float PrefsManager::GetSound() {
    return store().getFloat(Sounds, 1.0f);
}
void PrefsManager::SetSound(float volume) {
    store().setFloat(Sounds, volume);
}
int PrefsManager::GetGameQuality() {
    return readInt(gameQuality, 2);
}
void PrefsManager::SetGameQuality(int quality) {
    writeInt(gameQuality, quality);
}
int PrefsManager::GetControlls() {
    return readInt(controlls, 0);
}
void PrefsManager::SetControlls(int controls) {
    writeInt(controlls, controls);
}
int PrefsManager::GetPrivacyPolicy() {
    return readInt(PrivacyPolicy, 0);
}
void PrefsManager::SetPrivacyPolicy(int accepted) {
    writeInt(PrivacyPolicy, accepted);
}

float PrefsManager::GetFuel() {
    return store().getFloat(FuelCapacity, 100.0f);
}
void PrefsManager::SetFuel(float fuel) {
    store().setFloat(FuelCapacity, fuel);
}
int PrefsManager::GetPlayer() {
    return readInt(CurrentPlayer, 0);
}
void PrefsManager::SetPlayer(int player) {
    writeInt(CurrentPlayer, player);
}
int PrefsManager::GetComeForSelection() {
    return readInt(ComeForSelection, 0);
}
void PrefsManager::SetComeForSelection(int value) {
    writeInt(ComeForSelection, value);
}
int PrefsManager::GetComeForModeSelection() {
    return readInt(ComeForModeSelection, 0);
}
void PrefsManager::SetComeForModeSelection(int value) {
    writeInt(ComeForModeSelection, value);
}
int PrefsManager::GetFirstTimeGame() {
    return readInt(FirstTimeGame, 0);
}
void PrefsManager::SetFirstTimeGame(int value) {
    writeInt(FirstTimeGame, value);
}
int PrefsManager::GetDirtSelectedPlayerValue() {
    return readInt(selectedPlayerDirt, 0);
}
void PrefsManager::SetDirtSelectedPlayerValue(int vehicle) {
    writeInt(selectedPlayerDirt, vehicle);
}
int PrefsManager::GetDesertLevelLocking() {
    return readInt(unlockLevelDesert, 1);
}
void PrefsManager::SetDesertLevelLocking(int level) {
    writeInt(unlockLevelDesert, level);
}
int PrefsManager::GetAdValue() {
    return readInt(ShowAds, 0);
}
void PrefsManager::SetAdValue(int value) {
    writeInt(ShowAds, value);
}
int PrefsManager::GetTestDrive() {
    return store().getInt(TestDrivePlayer, 0);
}
void PrefsManager::SetTestDrive(int value) {
    store().setInt(TestDrivePlayer, value);
}
int PrefsManager::GetProfileFill() {
    return store().getInt(ProfileFill, 0);
}
void PrefsManager::SetProfileFill(int value) {
    store().setInt(ProfileFill, value);
}
