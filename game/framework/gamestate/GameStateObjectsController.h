#pragma once
// Shows and hides groups of scene objects (menus, overlays, panels) to match the game state: before its
// first frame it aligns them with the current state, then it follows every change until its scene goes.

#include "game/framework/gamestate/GameState.h"
#include "game/framework/gamestate/ObjectsStateLink.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <vector>

namespace Zanto {

class GameStateObjectsController : public SceneSingleton<GameStateObjectsController> {
public:
    // Designer-filled.
    std::vector<ObjectsStateLink> AllLinks;

    // The link shown last, or none.
    const ObjectsStateLink* CurrentLink() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Applies, in list order, every link whose state equals `newState` exactly (no flag test); a state
    // without a link leaves everything as it is.
    void UpdateObjects(GameState newState);

private:
    int m_currentLink = -1;
    int m_subscription = 0;
};

} // namespace Zanto
