/*
 * Gives a tile health that hits wear down, and runs a timed farewell once it reaches zero. The
 * last hit advances the goals and frees the cell at once, while particles, sound and the return to
 * the pool follow through delayed callbacks. Those callbacks hold weak references, because the
 * tile may be destroyed or pooled in the meantime.
 */
#include "game/board/gameplay/Powerup.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/board/gameplay/BoardSettings.h"
#include "game/board/gameplay/BoardSounds.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/debug/DebugsController.h"
#include "game/level/goal/GoalManager.h"

#include <algorithm>

namespace Zanto::Vantor {

void Powerup::Initialize(PieceFactory& pieceFactory) {
    TileBase::Initialize(pieceFactory);
    currentHealth = health;
}

void Powerup::OnSelected() {
    DebugsController::Send("Blocker");
    if (visual) visual->SetTrigger(negativeAnimKey);
}

void Powerup::DeactivateTile() {
    // Refilled on the way out, since the factory does not call Initialize on a reused tile and it
    // would otherwise return with no health.
    currentHealth = health;
    PlayPopHaptic();
    ReturnToPool();
}

void Powerup::OnDamage(int /*amount*/) {
    const Vantor::GridNode* node = GridNode();
    // Having a node is not taken as proof of being in it, so the tile looks for itself in the
    // node's own list.
    const bool inCell = node && std::any_of(node->Tiles().begin(), node->Tiles().end(),
                                            [this](const auto& t) { return t.Get() == this; });
    // A hit that arrives after the tile left its cell must not count again.
    if (currentHealth <= 0 || !inCell) return;
    currentHealth -= 1;
    // Earlier hits end here with no animation or sound, and only the last one goes on.
    if (currentHealth > 0) return;
    if (GoalManager* goals = BoardSettings::Goals()) goals->UpdateProgress(tileType);
    if (visual) visual->SetTrigger(blastAnimKey);
    if (Vantor::GridNode* cell = GridNode()) cell->RemoveTile(*this);
    currentHealth = 0;

    const GameplaySettingSO& settings = BoardSettings::Current();
    engine::Ref<Powerup> self(this);
    const float fxDelay = settings.blockerFlyingFxDelay;
    // The sound waits inside the particle callback, so the delays add up: at 0.2 seconds the
    // particles appear at 0.2 and the sound plays at 0.4.
    AwaitExtensions::DelayCallback(fxDelay, [self, fxDelay] {
        if (!self) return;
        if (GoalManager* goals = BoardSettings::Goals()) {
            const glm::vec3 position = self->GetTransform().Position();
            goals->SpawnGoalUIParticle(self->tileType, position);
            goals->SpawnTotalGoalUIParticle(self->tileType, position);
        }
        AwaitExtensions::DelayCallback(fxDelay, [self] {
            if (self && self->tileType) BoardSounds::Play(self->tileType->destroyAudio);
        });
    });
    // Counted from the hit itself and not from the effects above. The pool check keeps a tile that
    // was already put back by other means from being deactivated again.
    AwaitExtensions::DelayCallback(settings.blockerDestroyDelay, [self] {
        if (self && !self->InPool()) self->DeactivateTile();
    });
}

} // namespace Zanto::Vantor
