#pragma once
// The base of an effect whose parts can be recoloured, re-sprited and rescaled in one call.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/framework/feedbacks/FeedbackElements.h"

#include <vector>

namespace Zanto::Feedbacks {

class Feedback : public engine::Behaviour {
public:
    FeedbackElements ChangingColorElements;
    FeedbackElements ChangingSpriteElements;
    std::vector<engine::Ref<engine::Transform>> ChangingSizeElements;

    virtual void SetColor(const engine::Color& targetColor);
    // Multiplies the current local scales, so calls compound (and 0 cannot be undone).
    virtual void SetSize(float sizeFactor);
    virtual void SetSprite(const std::shared_ptr<engine::Sprite>& targetSprite);
};

// Distinct types so a container lookup by type finds each power-up's feedback.
class PickerFeedbackUI : public Feedback {};
class ShuffleFeedbackUI : public Feedback {};
class TornadoFeedbackUI : public Feedback {};

} // namespace Zanto::Feedbacks
