#pragma once
// An ice blocker: every hit cracks a layer (its "Blast" plays each time) and the last one frees the cell.

#include "game/board/gameplay/Blocker.h"

namespace Zanto::Vantor {

class IceBlocker : public Blocker {
public:
    float DestroyDelay() const override;
    void OnDamage(int amount) override;
};

} // namespace Zanto::Vantor
