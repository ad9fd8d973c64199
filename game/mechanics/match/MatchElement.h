#pragma once
// A tappable element of the match tray mechanic. A tap announces it through MatchEvents; the tray then
// takes it and flies it into a slot.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/mechanics/input/ITouchable.h"
#include "game/mechanics/match/MatchData.h"
#include "game/mechanics/match/MatchElementsSettings.h"

#include <glm/glm.hpp>
#include <memory>

namespace Zanto::Match {

enum class MatchElementState { Normal = 0, Moving = 1, Matching = 2 };

class MatchElement : public engine::Behaviour, public ITouchable {
public:
    engine::Ref<engine::SpriteRenderer> icon;
    // The collider the touch cast hits; taken from the element's object when the template is built.
    engine::Ref<engine::BoxCollider> coll;
    glm::vec3 originalPosition{0.0f};
    std::shared_ptr<const MatchData> CurrentMatchData;
    MatchElementState CurrentState = MatchElementState::Normal;
    std::shared_ptr<const MatchElementsSettings> CurrentSettings;
    engine::Tween moveTween;

    bool State() const override { return m_state; }
    void SetState(bool state) override { m_state = state; }
    void Touched(glm::vec2 touchPos) override;
    void UpdateState() override;

    void OnValidate() override;
    void Awake() override;
    void Start() override;

    void SetupWithData(std::shared_ptr<const MatchData> data);
    virtual void GoToSlot();
    virtual void FinishedMoving();
    void Match();

private:
    bool m_state = false;
};

} // namespace Zanto::Match
