/*
 * Keeps the labels and the progress display in step with the Spin balance. Awake subscribes to
 * currency updates, reads the cap and the held amount from the currency store and draws both at
 * once; after that each Spin update redraws them against the same cap. The cap is read only in
 * Awake, so a later change to the currency settings does not reach this counter.
 */
#include "game/meta/slots/SpinCounterController.h"

#include "game/framework/economy/CurrenciesSettings.h"
#include "game/framework/economy/CurrencyEvents.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/meta/common/MetaFormat.h"

namespace Zanto::Pelko {

// The casts keep the division from truncating: 15 of 50 gives 0.3, where integers would give 0. An
// amount over the cap is not clamped, so 60 of 50 gives 1.2.
float SpinCounterController::Fraction(int amount, int maximum) {
    return maximum > 0 ? static_cast<float>(amount) / static_cast<float>(maximum) : 0.0f;
}

void SpinCounterController::Awake() {
    m_listener = Economy::CurrencyEvents::OnCurrencyUpdated.Subscribe(
        [this](Economy::Currency c, int amount) { CurrencyWasUpdated(c, amount); });
    auto* store = Economy::CurrencyManager::Instance.Get();
    // With no store or no Spin settings, maxAmount keeps the value the component already had.
    if (store && store->TargetCurrenciesSettings)
        if (const auto* spin =
                store->TargetCurrenciesSettings->GetCorrectSettingsFromCurrency(Economy::Currency::Spin))
            maxAmount = spin->maxAmountAllowed;
    const int held = store ? store->GetAmountOf(Economy::Currency::Spin) : 0;
    // The first amount goes through Init, later ones through UpdateProgressTo, which is given a
    // target to move to.
    if (ProgressDisplay* display = progressDisplay.Get()) display->Init(Fraction(held, maxAmount));
    WriteLabels(held);
}

void SpinCounterController::WriteLabels(int amount) {
    for (auto& label : counterTexts)
        if (label != nullptr) label->SetText(MetaFormat::Format(textWrapper, amount, maxAmount));
}

void SpinCounterController::OnDestroy() {
    if (m_listener != 0) Economy::CurrencyEvents::OnCurrencyUpdated.Unsubscribe(m_listener);
    m_listener = 0;
}

void SpinCounterController::CurrencyWasUpdated(Economy::Currency currency, int newAmount) {
    if (currency == Economy::Currency::Spin) UpdateDisplay(newAmount);
}

void SpinCounterController::UpdateDisplay(int newAmount) {
    WriteLabels(newAmount);
    if (ProgressDisplay* display = progressDisplay.Get())
        display->UpdateProgressTo(Fraction(newAmount, maxAmount)).Forget();
}

} // namespace Zanto::Pelko
