/*
 * Divides the longer texture side by the longer sprite side, after sending a missing sprite, a
 * missing texture and an unusable size down one fallback path.
 */
#include "game/framework/helpers/ShaderExtensions.h"

#include "engine/core/GameObject.h"
#include "game/framework/debug/DebugsController.h"

#include <algorithm>
#include <cmath>

namespace Zanto {

float ShaderExtensions::AtlasToSpriteRatio(const engine::SpriteRenderer& renderer) {
    const engine::Sprite* sprite = renderer.GetSprite().get();
    const engine::Texture* texture = sprite ? sprite->texture.get() : nullptr;
    const float spriteSide = sprite ? std::max(sprite->Width(), sprite->Height()) : 0.0f;
    // Written as !(side > 0) so that a NaN side fails too; isfinite then catches infinity.
    if (!texture || !(spriteSide > 0.0f) || !std::isfinite(spriteSide)) {
        DebugsController::Send("AtlasToSpriteRatio: the renderer on " + renderer.GetGameObject().Name() +
                                   " has no sprite with a texture and a rectangle; using 1.",
                               DebugType::Error);
        return 1.0f;
    }
    const int textureSide = std::max(texture->Width(), texture->Height());
    // A 2048 x 1024 texture holding a 256 x 128 sprite gives 2048 / 256 = 8.
    return static_cast<float>(textureSide) / spriteSide;
}

} // namespace Zanto
