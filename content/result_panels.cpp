/*
 * Builds the two end-of-level panels as hidden objects and hands them to the HUD through its
 * Complete and Fail fields. Both go through resultPanel, which adds the coin counter, its texts,
 * its sound and a hidden button group; buildResultPanels then adds what differs and binds the
 * buttons to HUD operations or rewarded offers.
 */
#include "content/result_panels.h"

#include <string>

#include "content/scene_parts.h"
#include "frontend/Data.h"
#include "frontend/IapPanel.h"
#include "frontend/MoneyCounterAdd.h"
#include "gameplay/UiManagerObject.h"
#include "platform/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content {
namespace {

// A pause between count steps: the reward's three take 0.15 s, the balance's
// thirty 1.5 s.
constexpr float kCountRate = 0.05f;
const engine::AudioClip kTick{"coins_count", 0.1f};

// Starts at "0" so the text has a valid number before the count first writes to it.
engine::ui::Text& text(const std::string& name, engine::Transform& parent) {
    auto& made = child(name, parent).addComponent<engine::ui::Text>();
    made.setText("0");
    return made;
}

// The counter with its two texts and its tick, and the group of buttons the
// count shows at its end. Where each part sits is the HUD's layout (hud_layout.h).
MoneyCounterAdd& resultPanel(engine::GameObject& panel, const std::string& buttons) {
    engine::Transform& at = panel.transform();
    auto& counter = panel.addComponent<MoneyCounterAdd>();
    counter.rate = kCountRate;
    counter.rewradMoneyText = {text("RewardText", at), text("BalanceText", at)};
    counter.coinsSource = panel.addComponent<engine::AudioSource>();
    counter.coinsCountSound = kTick;
    // The group starts inactive inside the panel, so showing the panel alone does not show these
    // buttons.
    counter.AllButton = hiddenChild(buttons, &at);
    return counter;
}

}  // namespace

void buildResultPanels(UiManagerObject& hud, IapPanel& offers, engine::Transform& at) {
    hud.Complete = hiddenChild("Complete", &at);
    engine::Transform& complete = hud.Complete->transform();
    MoneyCounterAdd& completed = resultPanel(*hud.Complete, "CompleteButtons");
    engine::GameObject& stars = child("Stars", complete);
    stars.addComponent<engine::ui::Image>();
    stars.setActive(false);
    completed.startsObj = stars;
    // Parented to the panel and not to the button group, so it does not depend on the group being
    // shown; the counter gets its own reference to it.
    engine::ui::Button& doubled = button("DoubleRewardButton", complete);
    completed.DoubleRewardBtn = doubled.gameObject();
    offerOnTap(doubled, offers, Data::kDoubleLevelReward);
    // The group exists only once resultPanel has run, so the buttons placed in it have to be made
    // after that call.
    engine::Transform& completeButtons = completed.AllButton->transform();
    onTap(button("NextButton", completeButtons), hud, &UiManagerObject::Next);
    onTap(button("HomeButton", completeButtons), hud, &UiManagerObject::Home);

    hud.Fail = hiddenChild("Fail", &at);
    MoneyCounterAdd& failed = resultPanel(*hud.Fail, "FailButtons");
    // Both panels use the same counter type; this flag is set on the fail panel only.
    failed.isFail = true;
    offerOnTap(button("CoinsOfferButton", hud.Fail->transform()), offers, Data::kMoreCoins);
    engine::Transform& failButtons = failed.AllButton->transform();
    onTap(button("RestartButton", failButtons), hud, &UiManagerObject::Restart);
    onTap(button("HomeButton", failButtons), hud, &UiManagerObject::Home);
}

}  // namespace content
