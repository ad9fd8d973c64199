#include "game/framework/gamestate/GameStateObjectsController.h"

#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamestate/GameStateEvents.h"
#include "game/framework/gamestate/GameStateProvider.h"

namespace Zanto {

const ObjectsStateLink* GameStateObjectsController::CurrentLink() const {
    return m_currentLink >= 0 && m_currentLink < static_cast<int>(AllLinks.size())
               ? &AllLinks[static_cast<std::size_t>(m_currentLink)]
               : nullptr;
}

void GameStateObjectsController::Awake() {
    SceneSingleton::Awake();
    // The hub outlives every scene; a world reset frees objects without OnDestroy, so the listener checks
    // that the controller is still there rather than trusting the unsubscribe alone.
    m_subscription = GameStateEvents::OnGameStateChange.Subscribe(
        [self = engine::Ref<GameStateObjectsController>(this)](GameState state) {
            if (GameStateObjectsController* controller = self.Get()) controller->UpdateObjects(state);
        });
}

void GameStateObjectsController::Start() {
    // A scene tried on its own (no Launch scene before it) has no provider; it reads as the state a new
    // provider starts in.
    GameStateProvider* provider = GameStateProvider::Instance.Get();
    if (!provider)
        DebugsController::Send("GameStateObjectsController: no GameStateProvider; showing the None state.",
                               DebugType::Warning);
    UpdateObjects(provider ? provider->CurrentState : GameState::None);
}

void GameStateObjectsController::OnDestroy() {
    if (m_subscription != 0) GameStateEvents::OnGameStateChange.Unsubscribe(m_subscription);
    m_subscription = 0;
}

void GameStateObjectsController::UpdateObjects(GameState newState) {
    for (std::size_t i = 0; i < AllLinks.size(); ++i) {
        const ObjectsStateLink& link = AllLinks[i];
        if (link.TargetState != newState) continue;
        if (const ObjectsStateLink* current = CurrentLink(); current && current != &link)
            current->CompareBeforeDisable(link);
        link.EnableObjects();
        m_currentLink = static_cast<int>(i);
    }
}

} // namespace Zanto
