/*
 * Carries one element from the tap to its removal. A touch is only announced; GoToSlot starts the
 * flight, its completion announces the arrival, and Match destroys the object. CurrentState
 * follows these steps, while m_state separately says whether the element can be touched.
 */
#include "game/mechanics/match/MatchElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/mechanics/match/MatchEvents.h"

namespace Zanto::Match {

void MatchElement::OnValidate() {
    coll = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
}

void MatchElement::Awake() {
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    const auto container = provider ? provider->CurrentSettings() : nullptr;
    // Without a provider or container the settings stay null, and GoToSlot falls back to a
    // duration of 0 and a linear ease.
    if (container) CurrentSettings = container->GetSettings<MatchElementsSettings>();
}

void MatchElement::Start() {
    originalPosition = GetTransform().Position();
    CurrentState = MatchElementState::Normal;
    m_state = true;
}

void MatchElement::SetupWithData(std::shared_ptr<const MatchData> data) {
    CurrentMatchData = std::move(data);
    if (engine::SpriteRenderer* renderer = icon.Get(); renderer && CurrentMatchData)
        renderer->SetColor(CurrentMatchData->DebugColor);
}

void MatchElement::Touched(glm::vec2 /*touchPos*/) {
    DebugsController::Send("Match element was pressed!");
    MatchEvents::OnMatchElementPressed.Invoke(*this);
}

void MatchElement::UpdateState() {
    m_state = true;
}

void MatchElement::GoToSlot() {
    // A shift to another slot can come in mid-flight, so the old tween is stopped before a new one
    // drives the same position.
    if (moveTween.Valid()) moveTween.Kill(false);
    CurrentState = MatchElementState::Moving;
    const float duration = CurrentSettings ? CurrentSettings->moveDuration : 0.0f;
    const engine::Ease ease = CurrentSettings ? CurrentSettings->moveEase : engine::Ease::Linear;
    // The target is the local origin, so the element lands on whatever its transform is parented
    // to.
    moveTween =
        engine::Tween::LocalMove(GetTransform(), glm::vec3(0.0f), duration).SetEase(ease).OnComplete([this] {
            FinishedMoving();
        });
}

void MatchElement::FinishedMoving() {
    // An arrival must not turn an element that is already being matched back to Normal.
    if (CurrentState != MatchElementState::Matching) CurrentState = MatchElementState::Normal;
    DebugsController::Send("Match element reached destination");
    MatchEvents::OnMatchElementFinishedMoving.Invoke(*this);
}

void MatchElement::Match() {
    DebugsController::Send("Calling 'Match' on MatchElement...");
    CurrentState = MatchElementState::Matching;
    // The tween's callback holds a raw this, so the tween is stopped before the object goes.
    if (moveTween.Valid()) moveTween.Kill(false);
    engine::Destroy(GetGameObject());
}

} // namespace Zanto::Match
