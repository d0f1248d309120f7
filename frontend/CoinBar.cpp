#include "frontend/CoinBar.h"

#include <string>

#include "platform/engine/game_object.h"
#include "state/PrefsManager.h"

void CoinBar::onCreate() {
    text_ = gameObject().getComponent<engine::ui::Text>();
    Show();
}

void CoinBar::onUpdate() {
    Show();
}

void CoinBar::Show() {
    const int balance = PrefsManager::GetCoinsValue();
    if (!text_ || (written_ && balance == shown_)) return;
    text_->setText(std::to_string(balance));
    shown_ = balance;
    written_ = true;
}
