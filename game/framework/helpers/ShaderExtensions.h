#pragma once
// Values that sprite shaders need to map a sprite's own 0..1 space onto its place in a texture atlas.

#include "engine/render/SpriteRenderer.h"

namespace Zanto {

class ShaderExtensions {
public:
    ShaderExtensions() = delete;

    // max(width, height) of the sprite's texture in whole pixels over max(width, height) of the sprite's
    // rectangle inside it. A renderer without a sprite or texture, or a sprite with an empty rectangle,
    // has no ratio: it logs an error and gives 1, the ratio of a sprite that fills its texture.
    static float AtlasToSpriteRatio(const engine::SpriteRenderer& renderer);
};

} // namespace Zanto
