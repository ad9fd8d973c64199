#pragma once
// Touches things on a press: casts a box along the camera ray through the pointer and touches the
// touchable hit nearest to the pointer in x and y (whatever its depth), only in the allowed game states.

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/framework/gamestate/GameState.h"

#include <glm/glm.hpp>
#include <vector>

namespace Zanto {

class CastInputController : public engine::Behaviour {
public:
    engine::LayerMask targetLayer = engine::LayerMask::Everything();
    // Half-extents of the cast box.
    glm::vec3 castSizeVector{0.5f};
    GameState GameStatesThatAllowTouch = GameState::Play;
    bool CanInput = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CheckIfCanInput(GameState newGameState);
    void CheckClosestTouchable(const std::vector<engine::RaycastHit>& hits, glm::vec2 inputPos);

private:
    int m_stateListener = 0;
    bool m_listening = false;
};

} // namespace Zanto
