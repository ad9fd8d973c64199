/*
 * Takes one health point per hit, plays the blast animation, and on the final hit removes the tile
 * from its cell, advances the goals and starts the inherited removal steps.
 */
#include "game/board/gameplay/IceBlocker.h"

#include "game/board/gameplay/BoardSettings.h"
#include "game/board/gameplay/BoardSounds.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/level/goal/GoalManager.h"

namespace Zanto::Vantor {

float IceBlocker::DestroyDelay() const {
    return BoardSettings::Current().iceBlockerDestroyDelay;
}

void IceBlocker::OnDamage(int /*amount*/) {
    // Hits that come after the last layer broke, or once the tile has left its cell, are dropped
    // so the goal is not advanced twice.
    if (currentHealth <= 0 || !IsInItsCell()) return;
    currentHealth -= 1;
    // Every hit cracks a layer visibly.
    TriggerKey(blastAnimKey);
    if (currentHealth > 0) {
        if (tileType) BoardSounds::Play(tileType->destroyAudio);
        return;
    }
    if (Vantor::GridNode* node = GridNode()) node->RemoveTile(*this);
    currentHealth = 0;
    if (GoalManager* goals = BoardSettings::Goals()) goals->UpdateProgress(tileType);
    ScheduleRemovalSteps();
}

} // namespace Zanto::Vantor
