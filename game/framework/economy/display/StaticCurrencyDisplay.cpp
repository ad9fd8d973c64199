/*
 * Ties a currency counter to the shared currency event from the moment it wakes until it is
 * destroyed.
 */
#include "game/framework/economy/display/StaticCurrencyDisplay.h"

#include "game/framework/economy/CurrencyEvents.h"

namespace Zanto::Economy::Display {

void StaticCurrencyDisplay::Awake() {
    CurrencyDisplay::Awake();
    engine::Ref<StaticCurrencyDisplay> self(this);
    m_listener = CurrencyEvents::OnCurrencyUpdated.Subscribe([self](Currency c, int amount) {
        if (StaticCurrencyDisplay* display = self.Get()) display->TransactionCompleted(c, amount);
    });
}

void StaticCurrencyDisplay::OnDestroy() {
    if (m_listener) CurrencyEvents::OnCurrencyUpdated.Unsubscribe(m_listener);
    // 0 stands for no subscription, so a second call skips the unsubscribe.
    m_listener = 0;
}

} // namespace Zanto::Economy::Display
