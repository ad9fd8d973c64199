#pragma once
// A rock blocker: it takes `health` hits from blasts next to it and leaves its cell on the last one,
// counting for the level's goals then. A blocker that acts as a hole lets falling stacks pass its cell.

#include "game/board/gameplay/TileBase.h"

#include <string>

namespace Zanto::Vantor {

class Blocker : public TileBase {
public:
    // Set from the template entry: hits it takes, and whether falling stacks pass through its cell.
    int health = 1;
    bool actAsHole = false;
    std::string blastAnimKey = "Blast";
    std::string negativeAnimKey = "Negative";
    std::string activeAnimKey = "Active";
    std::string spawnAnimKey = "Spawn";
    int currentHealth = 0;

    bool ActAsHole() const { return actAsHole; }

    void Initialize(PieceFactory& pieceFactory) override;
    void OnSelected() override;
    void DeactivateTile() override;

    // How long the board waits for this blocker's destruction to play.
    virtual float DestroyDelay() const;
    // One hit, whatever the amount.
    virtual void OnDamage(int amount);
    // Marked look: a merge next to it will damage it.
    virtual void OnActiveToBlast();

protected:
    // Standing in the cell it last recorded: a blocker back in the pool (or lifted off the board) takes no
    // hit. A projectile also spares a blocker that went back to the pool since its launch.
    bool IsInItsCell() const;
    void TriggerKey(const std::string& key);
    // The last hit: out of the cell at once, counted for the goals; sound and goal particles after
    // blockerFlyingFxDelay, back to the pool after blockerDestroyDelay.
    void ScheduleRemovalSteps();
};

} // namespace Zanto::Vantor
