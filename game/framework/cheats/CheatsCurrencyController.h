#pragma once
// One currency row of the cheat window: adds or removes the typed amount of its currency.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/framework/economy/Currency.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zanto::Cheats {

class CheatsCurrencyController : public engine::Behaviour {
public:
    Economy::Currency targetCurrency = Economy::Currency::Coins;
    int defaultAmount = 0;
    engine::Ref<engine::Label> currencyNameText;
    engine::Ref<engine::Button> plusButton, minusButton;
    engine::Ref<engine::InputField> amountInputField;

    int currentAmount = 0;

    void Awake() override;
    void OnDestroy() override;

    void AddCurrency();
    void RemoveCurrency();
    // A whole number from 0 up to the 32-bit limit; anything else leaves currentAmount as it was.
    void UpdateAmount(const std::string& newAmount);

    // The text as a decimal integer that fits in 32 bits, or none.
    static std::optional<int> ParseInt(std::string_view text);

private:
    int m_plus = 0, m_minus = 0;
};

} // namespace Zanto::Cheats
