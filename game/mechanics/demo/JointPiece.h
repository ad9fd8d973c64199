#pragma once
// One link of a rope or chain built from 2D bodies joined by hinges.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Zanto {

class JointPiece : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> jointSprite;
    engine::Ref<engine::HingeJoint2D> jointComponent;
    engine::Ref<engine::Rigidbody2D> rig;
    engine::Ref<engine::Collider2D> coll;
    bool isAnchor = false;

    // Makes the piece a fixed, invisible anchor that holds the chain without touching anything.
    void AnchorSetup();
};

} // namespace Zanto
