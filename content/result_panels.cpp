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

using engine::Vector2;

// A pause between count steps: the reward's three take 0.15 s, the balance's
// thirty 1.5 s.
constexpr float kCountRate = 0.05f;
const engine::AudioClip kTick{"coins_count", 0.1f};
const Vector2 kScreen{1920, 1080};
const Vector2 kButtonSize{340, 120};

engine::ui::ScreenRect placed(Vector2 at, Vector2 size) {
    return {{0.5f, 0.5f}, at, size, {0.5f, 0.5f}};
}

engine::ui::Text& text(const std::string& name, engine::Transform& parent, Vector2 at,
                       const std::string& shown) {
    auto& made = child(name, parent).addComponent<engine::ui::Text>();
    made.setRect(placed(at, {420, 90}));
    made.setText(shown);
    return made;
}

// A button at its place on the panel, with its label.
engine::ui::Button& labelled(const std::string& name, engine::Transform& parent, Vector2 at,
                             const std::string& label) {
    engine::ui::Button& made = button(name, parent);
    made.setRect(placed(at, kButtonSize));
    text("Label", made.transform(), {}, label).setRect(placed({}, kButtonSize));
    return made;
}

// The panel over the whole screen (it takes the taps), its title, the counter's
// two texts with their labels, its tick, and the group of buttons the count
// shows at its end.
MoneyCounterAdd& resultPanel(engine::GameObject& panel, const std::string& title,
                             const std::string& buttons) {
    auto& backdrop = panel.addComponent<engine::ui::Image>();
    backdrop.setRect(placed({}, kScreen));
    backdrop.setBlocksPointer(true);
    engine::Transform& at = panel.transform();
    text("Title", at, {0, 360}, title);
    text("RewardLabel", at, {-220, 120}, "Reward");
    text("BalanceLabel", at, {-220, 20}, "Coins");

    auto& counter = panel.addComponent<MoneyCounterAdd>();
    counter.rate = kCountRate;
    counter.rewradMoneyText = {text("RewardText", at, {220, 120}, "0"),
                               text("BalanceText", at, {220, 20}, "0")};
    counter.coinsSource = panel.addComponent<engine::AudioSource>();
    counter.coinsCountSound = kTick;
    counter.AllButton = hiddenChild(buttons, &at);
    return counter;
}

}  // namespace

void buildResultPanels(UiManagerObject& hud, IapPanel& offers, engine::Transform& at) {
    hud.Complete = hiddenChild("Complete", &at);
    MoneyCounterAdd& complete = resultPanel(*hud.Complete, "Level complete", "CompleteButtons");
    engine::Transform& stars = child("Stars", hud.Complete->transform()).transform();
    stars.gameObject().addComponent<engine::ui::Image>().setRect(placed({0, 240}, {360, 110}));
    stars.gameObject().setActive(false);
    complete.startsObj = stars.gameObject();
    engine::ui::Button& doubled =
        labelled("DoubleRewardButton", hud.Complete->transform(), {0, -120}, "2X reward (video)");
    complete.DoubleRewardBtn = doubled.gameObject();
    offerOnTap(doubled, offers, Data::kDoubleLevelReward);
    engine::Transform& completeButtons = complete.AllButton->transform();
    onTap(labelled("NextButton", completeButtons, {220, -300}, "Next"), hud,
          &UiManagerObject::Next);
    onTap(labelled("HomeButton", completeButtons, {-220, -300}, "Home"), hud,
          &UiManagerObject::Home);

    hud.Fail = hiddenChild("Fail", &at);
    MoneyCounterAdd& fail = resultPanel(*hud.Fail, "Level failed", "FailButtons");
    fail.isFail = true;
    offerOnTap(
        labelled("CoinsOfferButton", hud.Fail->transform(), {0, -120}, "+1000 coins (video)"),
        offers, Data::kMoreCoins);
    engine::Transform& failButtons = fail.AllButton->transform();
    onTap(labelled("RestartButton", failButtons, {220, -300}, "Restart"), hud,
          &UiManagerObject::Restart);
    onTap(labelled("HomeButton", failButtons, {-220, -300}, "Home"), hud, &UiManagerObject::Home);
}

}  // namespace content
