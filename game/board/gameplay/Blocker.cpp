/*
 * Plays out a blocker's life from its spawn animation to its return to the pool. Hits lower
 * currentHealth, and the last one reports to the goals, takes the blocker out of its cell and
 * starts two delayed steps for the sound with the goal particles and for the pooling. Health is
 * refilled both on Initialize and on DeactivateTile.
 */
#include "game/board/gameplay/Blocker.h"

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

void Blocker::Initialize(PieceFactory& pieceFactory) {
    TileBase::Initialize(pieceFactory);
    currentHealth = health;
    TriggerKey(spawnAnimKey);
}

void Blocker::OnSelected() {
    DebugsController::Send("Blocker");
    TriggerKey(negativeAnimKey);
}

void Blocker::DeactivateTile() {
    currentHealth = health;
    PlayPopHaptic();
    ReturnToPool();
}

float Blocker::DestroyDelay() const {
    return BoardSettings::Current().blockerDestroyDelay;
}

void Blocker::OnDamage(int /*amount*/) {
    // Every hit counts as one, whatever its strength.
    if (currentHealth <= 0 || !IsInItsCell()) return;
    // With health 2, the first hit leaves 1 and stops below; the second reaches 0 and goes on to
    // the removal.
    currentHealth -= 1;
    if (currentHealth > 0) return;
    if (GoalManager* goals = BoardSettings::Goals()) goals->UpdateProgress(tileType);
    TriggerKey(blastAnimKey);
    // Leaving the cell now makes IsInItsCell false, which the delayed pooling step relies on. The
    // class name is qualified because the member function GridNode() hides it here.
    if (Vantor::GridNode* node = GridNode()) node->RemoveTile(*this);
    currentHealth = 0;
    ScheduleRemovalSteps();
}

void Blocker::OnActiveToBlast() {
    TriggerKey(activeAnimKey);
}

bool Blocker::IsInItsCell() const {
    const Vantor::GridNode* node = GridNode();
    if (!node) return false;
    const auto& tiles = node->Tiles();
    // The recorded cell alone is not proof, so its tile list is searched for this very object.
    return std::any_of(tiles.begin(), tiles.end(), [this](const auto& t) { return t.Get() == this; });
}

void Blocker::TriggerKey(const std::string& key) {
    if (visual) visual->SetTrigger(key);
}

void Blocker::ScheduleRemovalSteps() {
    const GameplaySettingSO& settings = BoardSettings::Current();
    // The object may be destroyed before a delay ends, so both callbacks check this reference
    // first. Both delays count from the last hit, not one after the other.
    engine::Ref<Blocker> self(this);
    AwaitExtensions::DelayCallback(settings.blockerFlyingFxDelay, [self] {
        if (!self) return;
        if (self->tileType) BoardSounds::Play(self->tileType->destroyAudio);
        if (GoalManager* goals = BoardSettings::Goals()) {
            const glm::vec3 position = self->GetTransform().Position();
            goals->SpawnGoalUIParticle(self->tileType, position);
            goals->SpawnTotalGoalUIParticle(self->tileType, position);
        }
    });
    AwaitExtensions::DelayCallback(settings.blockerDestroyDelay, [self] {
        // Pooled once: if something else already sent it back (or it stands in a cell again), leave it.
        if (self && !self->InPool() && !self->IsInItsCell()) self->DeactivateTile();
    });
}

} // namespace Zanto::Vantor
