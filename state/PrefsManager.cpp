/*
 * Turns typed calls into reads and writes of the engine's preference store. A fixed key goes
 * through the read or write overload that matches its entry's type; a per-index key is first built
 * from its prefix and then goes to the store directly. No value is cached here, so a getter asks
 * the store again on each call. Values are passed on unchecked, apart from the coin sum that
 * AddCoins clamps, so keeping indices and levels in range is up to the caller.
 */
#include "state/PrefsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/preferences.h"

namespace {

engine::PreferenceStore& store() {
    return engine::preferences();
}

// One read or write of a table entry, with the entry's key and default.
int read(const SaveKey<int>& entry) {
    // The default travels with the read, so callers need no check for a missing key: UnlockedLevel
    // reads as 1 until it is first written.
    return store().getInt(entry.key, entry.fallback);
}
float read(const SaveKey<float>& entry) {
    return store().getFloat(entry.key, entry.fallback);
}
std::string read(const SaveKey<const char*>& entry) {
    // The entry holds its default as a C string because the table is constexpr; the caller
    // receives a std::string of its own.
    return store().getString(entry.key, entry.fallback);
}
void write(const SaveKey<int>& entry, int value) {
    store().setInt(entry.key, value);
}
void write(const SaveKey<float>& entry, float value) {
    store().setFloat(entry.key, value);
}
void write(const SaveKey<const char*>& entry, const std::string& value) {
    store().setString(entry.key, value);
}

}  // namespace

int PrefsManager::GetCoinsValue() {
    return read(coinsEarned);
}
void PrefsManager::SetCoinsValue(int coins) {
    write(coinsEarned, coins);
}

int PrefsManager::AddCoins(int amount) {
    // Widened before the addition because int overflow is undefined: 2147483647 plus 10 gives
    // 2147483657 here, which the clamp brings back to 2147483647. The lower bound is the int
    // minimum, not 0, so a balance of 5 with an amount of -8 becomes -3.
    const std::int64_t sum = static_cast<std::int64_t>(GetCoinsValue()) + amount;
    // The template argument is spelled out because the sum is 64-bit and the limits are int, which
    // deduction would reject.
    const std::int64_t held = std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max());
    SetCoinsValue(static_cast<int>(held));
    return static_cast<int>(held);
}

int PrefsManager::GetSelectedPlayerValue() {
    return read(selectedPlayer);
}
void PrefsManager::SetSelectedPlayerValue(int vehicle) {
    write(selectedPlayer, vehicle);
}

// Index 3 reads "player3"; an index not yet written gives 0, which is not unlocked.
int PrefsManager::GetPlayerState(int playerNumber) {
    return store().getInt(PlayerPrefix.key(playerNumber), PlayerPrefix.fallback);
}
// For index 3 and value 1 this stores "player3" = 1 and then UnlockLastjeep = 3. The second write
// does not look at PlayerVal, so storing 0 moves the last unlock too.
void PrefsManager::SetPlayerState(int playerNumber, int PlayerVal) {
    store().setInt(PlayerPrefix.key(playerNumber), PlayerVal);
    SetLastJeepUnlock(playerNumber);
}
int PrefsManager::GetLastJeepUnlock() {
    return read(UnlockLastjeep);
}
void PrefsManager::SetLastJeepUnlock(int vehicle) {
    write(UnlockLastjeep, vehicle);
}

// The prefix "Chracter" is part of the saved data: respelling it would make earlier unlocks read
// as 0.
int PrefsManager::GetCracterState(int playerNumber) {
    return store().getInt(CharacterPrefix.key(playerNumber), CharacterPrefix.fallback);
}
// Works as SetPlayerState does, with the character keys and their own last-unlock entry.
void PrefsManager::SetCrackterState(int playerNumber, int PlayerVal) {
    store().setInt(CharacterPrefix.key(playerNumber), PlayerVal);
    SetLastcharcterUnlock(playerNumber);
}
int PrefsManager::GetLastCharcterUnlock() {
    return read(UnlockLastChrackter);
}
void PrefsManager::SetLastcharcterUnlock(int character) {
    write(UnlockLastChrackter, character);
}
int PrefsManager::GetSelectedCracterValue() {
    return read(Crackter);
}
void PrefsManager::SetSelectedCracterValue(int character) {
    write(Crackter, character);
}

// Before the first write this gives "Free", which differs in case from FreeModeValue, so an exact
// comparison matches neither FreeModeValue nor LevelModeValue.
std::string PrefsManager::GetGameMode() {
    return read(GameMode);
}
void PrefsManager::SetGameMode(const std::string& mode) {
    write(GameMode, mode);
}
// The stored key is "selectMode", not the entry's name.
int PrefsManager::GetLevelMode() {
    return read(Modes);
}
void PrefsManager::SetLevelMode(int list) {
    write(Modes, list);
}
int PrefsManager::GetCurrentLevel() {
    return read(CurrentLevel);
}
void PrefsManager::SetCurrentLevel(int level) {
    write(CurrentLevel, level);
}
int PrefsManager::GetLevelLocking() {
    return read(UnlockedLevel);
}
void PrefsManager::SetLevelLocking(int level) {
    write(UnlockedLevel, level);
}
// Reads the key that GetLevelLocking reads. The two differ while it is unwritten, 0 here and 1
// there, and agree after a write through either setter.
int PrefsManager::GetLockedLevel() {
    return read(LockedLevel);
}
// Overwrites the value that GetLevelLocking returns, since the key is shared.
void PrefsManager::SetLockedLevel(int level) {
    write(LockedLevel, level);
}
// Has a key of its own, so progress here does not change UNLOCKED_LEVEL.
int PrefsManager::GetSnowLevelLocking() {
    return read(unlockLevelSnow);
}
void PrefsManager::SetSnowLevelLocking(int level) {
    write(unlockLevelSnow, level);
}
// Starts as 1, so InterstitialPacing::Preload may ask for a load before anything was stored.
int PrefsManager::GetInterInt() {
    return read(LoadInt);
}
void PrefsManager::SetInterInt(int value) {
    write(LoadInt, value);
}
int PrefsManager::GetCurrentCarOnVideo() {
    return read(CurrentCarOnVideo);
}
void PrefsManager::SetCurrentCarOnVideo(int vehicle) {
    write(CurrentCarOnVideo, vehicle);
}
int PrefsManager::GetCurrentCarShadow() {
    return read(CurrentCarShadow);
}
void PrefsManager::SetCurrentCarShadow(int vehicle) {
    write(CurrentCarShadow, vehicle);
}
int PrefsManager::GetNosCounter() {
    return read(NosCounter);
}
void PrefsManager::SetNosCounter(int charges) {
    write(NosCounter, charges);
}
float PrefsManager::GetSound() {
    return read(Sounds);
}
void PrefsManager::SetSound(float volume) {
    write(Sounds, volume);
}
int PrefsManager::GetGameQuality() {
    return read(gameQuality);
}
void PrefsManager::SetGameQuality(int quality) {
    write(gameQuality, quality);
}
int PrefsManager::GetControlls() {
    return read(controlls);
}
void PrefsManager::SetControlls(int controls) {
    write(controlls, controls);
}
int PrefsManager::GetPrivacyPolicy() {
    return read(PrivacyPolicy);
}
void PrefsManager::SetPrivacyPolicy(int accepted) {
    write(PrivacyPolicy, accepted);
}

float PrefsManager::GetFuel() {
    return read(FuelCapacity);
}
void PrefsManager::SetFuel(float fuel) {
    write(FuelCapacity, fuel);
}
int PrefsManager::GetPlayer() {
    return read(CurrentPlayer);
}
void PrefsManager::SetPlayer(int player) {
    write(CurrentPlayer, player);
}
int PrefsManager::GetComeForSelection() {
    return read(ComeForSelection);
}
void PrefsManager::SetComeForSelection(int value) {
    write(ComeForSelection, value);
}
int PrefsManager::GetComeForModeSelection() {
    return read(ComeForModeSelection);
}
void PrefsManager::SetComeForModeSelection(int value) {
    write(ComeForModeSelection, value);
}
int PrefsManager::GetFirstTimeGame() {
    return read(FirstTimeGame);
}
void PrefsManager::SetFirstTimeGame(int value) {
    write(FirstTimeGame, value);
}
// Kept under a separate key from selectedPlayer, so setting one selection leaves the other alone.
int PrefsManager::GetDirtSelectedPlayerValue() {
    return read(selectedPlayerDirt);
}
void PrefsManager::SetDirtSelectedPlayerValue(int vehicle) {
    write(selectedPlayerDirt, vehicle);
}
int PrefsManager::GetDesertLevelLocking() {
    return read(unlockLevelDesert);
}
void PrefsManager::SetDesertLevelLocking(int level) {
    write(unlockLevelDesert, level);
}
int PrefsManager::GetAdValue() {
    return read(ShowAds);
}
void PrefsManager::SetAdValue(int value) {
    write(ShowAds, value);
}
int PrefsManager::GetTestDrive() {
    return read(TestDrivePlayer);
}
void PrefsManager::SetTestDrive(int value) {
    write(TestDrivePlayer, value);
}
int PrefsManager::GetProfileFill() {
    return read(ProfileFill);
}
void PrefsManager::SetProfileFill(int value) {
    write(ProfileFill, value);
}
