/*
 * Turns a link into an anchor; a missing sprite, collider or body is skipped and the rest still
 * applies.
 */
#include "game/mechanics/demo/JointPiece.h"

namespace Zanto {

void JointPiece::AnchorSetup() {
    if (engine::SpriteRenderer* sprite = jointSprite.Get()) sprite->SetEnabled(false);
    if (engine::Collider2D* collider = coll.Get()) collider->SetEnabled(false);
    if (engine::Rigidbody2D* body = rig.Get()) body->SetGravityScale(0.0f);
}

} // namespace Zanto
