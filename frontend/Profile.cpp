/*
 * Loads a stored name at start, saves the typed one and writes the greeting to the labels. Saving
 * and greeting both shorten the name, but tag marks are replaced just in the greeting, so the
 * stored name keeps them.
 */
#include "frontend/Profile.h"

#include "platform/preferences.h"

namespace {

// U+2039 and U+203A.
constexpr std::string_view kOpenQuote = "\xE2\x80\xB9";
constexpr std::string_view kCloseQuote = "\xE2\x80\xBA";

// UTF-8 continuation bytes have the form 10xxxxxx; a byte that fails this test begins a character.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void Profile::onStart() {
    engine::PreferenceStore& store = engine::preferences();
    if (!store.hasKey(playerNameKey)) return;
    savedName = store.getString(playerNameKey, "");
    if (nameInputField) nameInputField->setText(savedName);
    UpdateTexts(savedName);
}

void Profile::SaveName() {
    const std::string name =
        Shortened(nameInputField ? nameInputField->text() : std::string(), kMaxNameCharacters);
    engine::PreferenceStore& store = engine::preferences();
    store.setString(playerNameKey, name);
    store.flush();
    UpdateTexts(name);
}

void Profile::UpdateTexts(const std::string& playerName) {
    if (playerName.empty()) return;
    // Shortened again here because onStart passes the stored name just as it was read.
    const std::string greeting =
        "Hello, " + WithoutMarkup(Shortened(playerName, kMaxNameCharacters)) + "!";
    for (const auto& text : textsToUpdate) {
        if (text) text->setText(greeting);
    }
}

std::string Profile::Shortened(std::string_view name, std::size_t characters) {
    std::size_t counted = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        // Cutting happens at the start of a character, so none is split. With a limit of 1, the
        // bytes C3 A9 61 give C3 A9.
        if (ContinuesCharacter(name[at])) continue;
        if (counted == characters) return std::string(name.substr(0, at));
        ++counted;
    }
    return std::string(name);
}

std::string Profile::WithoutMarkup(std::string_view name) {
    std::string shown;
    for (const char c : name) {
        if (c == '<') {
            shown += kOpenQuote;
        } else if (c == '>') {
            shown += kCloseQuote;
        } else {
            shown += c;
        }
    }
    return shown;
}
