#pragma once

#include <string>
#include <vector>

#include "frontend/Data.h"
#include "frontend/StoreLinks.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

// The in-game character panel: one button, preview model, name and five stat
// values per character (all lists index-aligned). Picking a character changes
// only the preview; closing the panel through Offpanel hands the game over to
// the picked character (CameraMovement on the third-person camera).
class SlectionManger : public engine::Behaviour {
  public:
    // The reward code of the panel's rewarded offer.
    static constexpr int kRewardCode = Data::kCharacterSwitch;

    // The picked character.
    int TpsPlayervalue = 0;
    // Each button's first child is its selection highlight.
    std::vector<engine::Ref<engine::GameObject>> Buttons;
    // The preview models shown inside the panel.
    std::vector<engine::Ref<engine::GameObject>> Players;
    std::vector<std::string> name;
    engine::Ref<engine::ui::Text> NameText;
    std::vector<int> hp;
    std::vector<int> def;
    std::vector<int> max;
    std::vector<int> atc;
    std::vector<int> elmast;
    engine::Ref<engine::ui::Text> HpTexts;
    engine::Ref<engine::ui::Text> defTexts;
    engine::Ref<engine::ui::Text> maxTexts;
    engine::Ref<engine::ui::Text> atcTexts;
    engine::Ref<engine::ui::Text> elmastTexts;
    // The stat row drawn last.
    int randeomSpidervalue = 0;
    // The vehicle controls' canvas: drawn in camera space while the panel shows.
    engine::Ref<engine::ui::Canvas> RccCanvas;
    // The panel's preview camera.
    engine::Ref<engine::GameObject> camera;
    // Setting: the studio's page in the store.
    std::string developerPage = StoreLinks::kDefaultDeveloperPage;

    // Bound to the character buttons. A character outside the lists is refused.
    void ChracterSlection(int Val);
    // Shows a random row of the stat lists.
    void UpdateValues();
    // Opens the studio's page in the store.
    void MoreGamesEvent();
    // Closes the panel and switches to the picked character.
    void Offpanel();
    // The rewarded offer: sets the reward code and asks the ad facade for a
    // rewarded ad (nothing without a facade). The switch the reward pays for is
    // the reward dispatcher's grant of the code, which calls Offpanel.
    void ShowRewardedSwitch();
    // The panel's own open and close buttons: shown with its preview camera, or
    // closed without a switch.
    void Onpanel();
    void Closepanel();

  protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& objects, int shown,
                  bool firstChild) const;
    int CharacterCount() const;
};
