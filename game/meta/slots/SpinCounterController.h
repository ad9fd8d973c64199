#pragma once
// Spins held against their cap: "{0}/{1}" and a progress display that moves to each new amount.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/framework/economy/Currency.h"
#include "game/framework/ui/progress/ProgressDisplay.h"

#include <string>
#include <vector>

namespace Zanto::Pelko {

class SpinCounterController : public engine::Behaviour {
public:
    std::string textWrapper = "{0}/{1}";
    engine::Ref<ProgressDisplay> progressDisplay;
    std::vector<engine::Ref<engine::Label>> counterTexts;
    int maxAmount = 0;

    void Awake() override;
    void OnDestroy() override;
    void CurrencyWasUpdated(Economy::Currency currency, int newAmount);
    void UpdateDisplay(int newAmount);

    // n / max as a float; 0 for a cap of 0 or less.
    static float Fraction(int amount, int maximum);

private:
    void WriteLabels(int amount);
    int m_listener = 0;
};

} // namespace Zanto::Pelko
