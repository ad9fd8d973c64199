/*
 * Turns a button press into at most one touch. A listener on the game state keeps a flag that
 * gates the per-frame check; when the flag is set and the button goes down, a box cast gathers the
 * hits, those that cannot be touched are dropped, and the nearest of the rest is told.
 */
#include "game/mechanics/input/CastInputController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamestate/GameStateEvents.h"
#include "game/mechanics/input/GameStateFlags.h"
#include "game/mechanics/input/ITouchable.h"

#include <algorithm>

namespace Zanto {

namespace {
// How far in front of the camera the touch point is taken; only its x and y are used.
constexpr float kTouchPointDepth = 30.0f;
} // namespace

void CastInputController::Start() {
    m_stateListener =
        GameStateEvents::OnGameStateChange.Subscribe([this](GameState s) { CheckIfCanInput(s); });
    m_listening = true;
    // The subscription reports later changes only, so the current state is applied by hand;
    // otherwise input would stay off until the next change.
    CheckIfCanInput(CurrentGameState());
}

// The listener captures `this`, so it must be gone before the object is. The flag covers an object
// destroyed before Start ran, which has no subscription to remove.
void CastInputController::OnDestroy() {
    if (m_listening) GameStateEvents::OnGameStateChange.Unsubscribe(m_stateListener);
    m_listening = false;
}

void CastInputController::CheckIfCanInput(GameState newGameState) {
    CanInput = IsStateAllowed(newGameState, GameStatesThatAllowTouch);
}

void CastInputController::Update() {
    if (!CanInput || !engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const glm::vec2 pointer = engine::Input::MousePosition();
    const engine::Ray ray = camera->ScreenPointToRay(pointer);
    const glm::vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, kTouchPointDepth});
    // The box starts at the ray's origin and is not turned to follow the ray: the quaternion is
    // the identity, w first. All hits are needed, because the first one along the ray need not be
    // the one nearest to the pointer.
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::BoxCastAll(ray.origin, castSizeVector, ray.direction, glm::quat(1, 0, 0, 0),
                                    engine::Physics::kInfinity, targetLayer);
    if (hits.empty()) return;
    DebugsController::Send("Hits detected amount: " + std::to_string(hits.size()));
    CheckClosestTouchable(hits, {world.x, world.y});
}

void CastInputController::CheckClosestTouchable(const std::vector<engine::RaycastHit>& hits,
                                                glm::vec2 inputPos) {
    struct Candidate {
        ITouchable* touchable;
        float distance;
    };
    std::vector<Candidate> candidates;
    for (const engine::RaycastHit& hit : hits) {
        engine::GameObject* object = hit.GetGameObject();
        ITouchable* touchable = object ? object->GetComponent<ITouchable>() : nullptr;
        // Dropped before the distances are compared, so an object that is switched off cannot take
        // the touch from a usable one further away.
        if (!touchable || !touchable->State()) continue;
        const glm::vec3 p = object->GetTransform().Position();
        // Depth is left out: for a pointer at (1, 1), an object at (1, 2, 50) is 1 away and beats
        // one at (4, 5, 0), which is 5 away.
        candidates.push_back({touchable, glm::distance(glm::vec2(p.x, p.y), inputPos)});
    }
    if (candidates.empty()) {
        DebugsController::Send("No touchable objects were hit.");
        return;
    }
    // Stable, so objects at equal distance keep the order in which the cast returned them and the
    // first of them wins.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    // Passes the pointer's position in the world, not that of the object.
    candidates.front().touchable->Touched(inputPos);
}

} // namespace Zanto
