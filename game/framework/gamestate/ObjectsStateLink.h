#pragma once
// The scene objects shown in one game state.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/framework/gamestate/GameState.h"

#include <vector>

namespace Zanto {

struct ObjectsStateLink {
    // Designer-set.
    GameState TargetState = GameState::None;
    std::vector<engine::Ref<engine::GameObject>> RespectiveObjects;

    // Hides the objects of this link that `comparingLink` does not list: an AnimatedObject closes, any
    // other object is deactivated at once.
    void CompareBeforeDisable(const ObjectsStateLink& comparingLink) const;
    // Activates every object that is not active and opens it when it is an AnimatedObject. An object that
    // is still active only because its close is pending is opened again, so it stays shown.
    void EnableObjects() const;

    bool Lists(const engine::GameObject& object) const;
};

} // namespace Zanto
