/*
 * Passes colours and sprites on to the element groups, but scales the listed transforms itself.
 */
#include "game/framework/feedbacks/Feedback.h"

namespace Zanto::Feedbacks {

void Feedback::SetColor(const engine::Color& targetColor) {
    ChangingColorElements.SetColor(targetColor);
}

void Feedback::SetSize(float sizeFactor) {
    // A transform listed twice is scaled twice in one call: a factor of 2 leaves it at four times
    // its scale.
    for (const auto& part : ChangingSizeElements)
        if (engine::Transform* t = part.Get()) t->SetLocalScale(t->LocalScale() * sizeFactor);
}

void Feedback::SetSprite(const std::shared_ptr<engine::Sprite>& targetSprite) {
    ChangingSpriteElements.SetSprite(targetSprite);
}

} // namespace Zanto::Feedbacks
