/*
 * Runs one currency row: the row holds a single current amount, and both buttons apply it to the
 * target currency through the shared CurrencyManager. Awake seeds that amount from the default and
 * wires the buttons, UpdateAmount replaces it with parsed text, and OnDestroy unhooks the buttons
 * again.
 */
#include "game/framework/cheats/CheatsCurrencyController.h"

#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"

#include <charconv>

namespace Zanto::Cheats {

std::optional<int> CheatsCurrencyController::ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus, so "+5" would fail without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing end with the end of the text refuses trailing characters: "12a" stops after 12 and
    // gives none. A number too large for int sets error instead.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void CheatsCurrencyController::Awake() {
    currentAmount = defaultAmount;
    if (engine::Label* name = currencyNameText.Get()) name->SetText(Economy::CurrencyName(targetCurrency));
    if (engine::InputField* field = amountInputField.Get()) field->SetText(std::to_string(currentAmount));
    // The listeners hold a Ref rather than a bare this, so a click that arrives after the row is
    // destroyed finds none and does nothing.
    engine::Ref<CheatsCurrencyController> self(this);
    if (engine::Button* plus = plusButton.Get())
        m_plus = plus->OnClick().AddListener([self] {
            if (auto* row = self.Get()) row->AddCurrency();
        });
    if (engine::Button* minus = minusButton.Get())
        m_minus = minus->OnClick().AddListener([self] {
            if (auto* row = self.Get()) row->RemoveCurrency();
        });
}

void CheatsCurrencyController::OnDestroy() {
    // A listener id of 0 means that button was never wired, so there is nothing to remove.
    if (engine::Button* plus = plusButton.Get(); plus && m_plus) plus->OnClick().RemoveListener(m_plus);
    if (engine::Button* minus = minusButton.Get(); minus && m_minus) minus->OnClick().RemoveListener(m_minus);
    m_plus = m_minus = 0;
}

void CheatsCurrencyController::AddCurrency() {
    if (Economy::CurrencyManager* store = Economy::CurrencyManager::Instance.Get()) {
        store->AddCurrency(targetCurrency, currentAmount);
    } else {
        DebugsController::MissingReference("CurrencyManager");
    }
}

void CheatsCurrencyController::RemoveCurrency() {
    if (Economy::CurrencyManager* store = Economy::CurrencyManager::Instance.Get()) {
        store->SpendCurrency(targetCurrency, currentAmount);
    } else {
        DebugsController::MissingReference("CurrencyManager");
    }
}

// Text that does not parse, such as an empty field, keeps the last amount.
void CheatsCurrencyController::UpdateAmount(const std::string& newAmount) {
    // The typed decimal integer as it is: a developer may type "-5" to make "+" take five away.
    if (const std::optional<int> parsed = ParseInt(newAmount)) currentAmount = *parsed;
}

} // namespace Zanto::Cheats
