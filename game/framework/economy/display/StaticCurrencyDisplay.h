#pragma once
// A counter that shows the amount at once and rewrites it on every change of its currency.

#include "game/framework/economy/display/CurrencyDisplay.h"

namespace Zanto::Economy::Display {

class StaticCurrencyDisplay : public CurrencyDisplay {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    int m_listener = 0;
};

} // namespace Zanto::Economy::Display
