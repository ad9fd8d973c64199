#pragma once
// A fixed set of visual parts of an effect that are recoloured or re-sprited together.

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace Zanto::Feedbacks {

struct FeedbackElements {
    std::vector<engine::Ref<engine::ParticleSystem>> TargetParticleSystems;
    std::vector<engine::Ref<engine::Image>> TargetImages;
    std::vector<engine::Ref<engine::SpriteRenderer>> TargetSprites;

    // Particle systems' start colour, then images, then sprite renderers. Unset parts are skipped.
    void SetColor(const engine::Color& targetColor) const;
    // Images, then sprite renderers (particle systems keep theirs).
    void SetSprite(const std::shared_ptr<engine::Sprite>& targetSprite) const;
};

} // namespace Zanto::Feedbacks
