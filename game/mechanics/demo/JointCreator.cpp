/*
 * Takes a chain down, skipping pieces already gone, and raises OnChainDestroyed last, when
 * listeners find the list empty.
 */
#include "game/mechanics/demo/JointCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Zanto {

void JointCreator::DestroyChain() {
    for (auto it = chainsCreated.rbegin(); it != chainsCreated.rend(); ++it)
        if (JointPiece* piece = it->Get()) engine::Destroy(piece->GetGameObject());
    chainsCreated.clear();
    OnChainDestroyed.Invoke();
}

} // namespace Zanto
