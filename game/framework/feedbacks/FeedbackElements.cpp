/*
 * Pushes one colour or sprite to the listed parts that still resolve, keeping no state between
 * calls.
 */
#include "game/framework/feedbacks/FeedbackElements.h"

namespace Zanto::Feedbacks {

void FeedbackElements::SetColor(const engine::Color& targetColor) const {
    for (const auto& particles : TargetParticleSystems)
        if (engine::ParticleSystem* p = particles.Get()) p->SetStartColor(targetColor);
    for (const auto& image : TargetImages)
        if (engine::Image* i = image.Get()) i->SetColor(targetColor);
    for (const auto& sprite : TargetSprites)
        if (engine::SpriteRenderer* s = sprite.Get()) s->SetColor(targetColor);
}

// The same shared sprite is handed to each target. A null pointer is not filtered out here but
// passed on as it is.
void FeedbackElements::SetSprite(const std::shared_ptr<engine::Sprite>& targetSprite) const {
    for (const auto& image : TargetImages)
        if (engine::Image* i = image.Get()) i->SetSprite(targetSprite);
    for (const auto& sprite : TargetSprites)
        if (engine::SpriteRenderer* s = sprite.Get()) s->SetSprite(targetSprite);
}

} // namespace Zanto::Feedbacks
