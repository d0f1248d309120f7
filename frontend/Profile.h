#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "state/PrefsManager.h"

// The player's name: typed into the input field, saved (and flushed at once)
// under "Enter Name...", and greeted on every text of `textsToUpdate` as
// "Hello, <name>!". The greeting shows the name as typed: markup in it is
// defused, so a name cannot restyle the label, and it is cut to
// kMaxNameCharacters. An empty name leaves the texts as the scene has them.
class Profile : public engine::Behaviour {
  public:
    static constexpr std::size_t kMaxNameCharacters = 20;
    static constexpr std::string_view playerNameKey = PrefsManager::ProfileName.key;

    engine::Ref<engine::ui::InputField> nameInputField;
    std::vector<engine::Ref<engine::ui::Text>> textsToUpdate;
    std::string savedName;

    // The save button.
    void SaveName();
    void UpdateTexts(const std::string& playerName);

    // At most `characters` UTF-8 characters of `name`.
    static std::string Shortened(std::string_view name, std::size_t characters);
    // The name with the rich-text tag marks '<' and '>' replaced by the
    // look-alike single angle quotation marks, which no label reads as markup.
    static std::string WithoutMarkup(std::string_view name);

  protected:
    void onStart() override;
};
