#pragma once
// A damageable tile class the board can hold like a blocker. No level creates one today; it is kept whole so
// a designer template can use it.

#include "game/board/gameplay/TileBase.h"

#include <string>

namespace Zanto::Vantor {

class Powerup : public TileBase {
public:
    int health = 1;
    bool actAsHole = false;
    std::string blastAnimKey = "Blast";
    std::string negativeAnimKey = "Negative";
    int currentHealth = 0;

    bool ActAsHole() const { return actAsHole; }

    void Initialize(PieceFactory& pieceFactory) override;
    void OnSelected() override;
    void DeactivateTile() override;
    virtual void OnDamage(int amount);
};

} // namespace Zanto::Vantor
