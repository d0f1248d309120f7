/*
 * Mirrors the stored coin balance into a text by polling it each frame, so code that changes the
 * balance need not notify the bar.
 */
#include "frontend/CoinBar.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "state/PrefsManager.h"

void CoinBar::onCreate() {
    text_ = gameObject().getComponent<engine::ui::Text>();
    if (!text_) engine::log::error("CoinBar: '" + gameObject().name() + "' has no text to show");
    Show();
}

void CoinBar::onUpdate() {
    Show();
}

void CoinBar::Show() {
    const int balance = PrefsManager::GetCoinsValue();
    // written_ lets a first balance of 0 through, which would otherwise equal the initial shown_.
    if (!text_ || (written_ && balance == shown_)) return;
    text_->setText(std::to_string(balance));
    shown_ = balance;
    written_ = true;
}
