#pragma once
// A chain of JointPieces between two points. The chain is built in an editor (which fills chainsCreated);
// at run time it can only be taken down again.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/framework/events/Event.h"
#include "game/mechanics/demo/JointPiece.h"

#include <string>
#include <vector>

namespace Zanto {

class JointCreator : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> chainParent;
    std::string jointTemplate;
    bool attachEndChainToAnchor = false;
    float scaleFactor = 1.0f;
    float stretchReductionFactor = 1.0f;
    int extraChains = 0;
    engine::Ref<engine::Transform> startingPoint;
    engine::Ref<engine::Transform> endingPoint;
    std::vector<engine::Ref<JointPiece>> chainsCreated;
    Event<> OnChainDestroyed;

    // Destroys every piece, last to first, and empties the list.
    void DestroyChain();
};

} // namespace Zanto
