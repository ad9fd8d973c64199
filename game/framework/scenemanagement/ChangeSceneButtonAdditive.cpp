/*
 * Ties a button to an additive scene load and reports its selected state to OnSelect listeners. A
 * click goes through SetSelection, which reports first and then asks SceneAppManager for the load;
 * when the manager raises its event, SceneChanged reports again. Start makes both subscriptions
 * and OnDestroy removes them.
 */
#include "game/framework/scenemanagement/ChangeSceneButtonAdditive.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/framework/debug/DebugsController.h"

namespace Zanto {

void ChangeSceneButtonAdditive::Start() {
    engine::Ref<ChangeSceneButtonAdditive> self(this);
    SceneAppManager* manager = SceneAppManager::Instance.Get();
    if (manager) {
        m_manager = engine::Ref<SceneAppManager>(manager);
        m_sceneListener = manager->OnNewSceneLoaded.Subscribe([self](const SceneAppManager::SceneRef& scene) {
            if (ChangeSceneButtonAdditive* owner = self.Get()) owner->SceneChanged(scene);
        });
    } else {
        engine::Log::Error("ChangeSceneButtonAdditive on " + GetGameObject().Name() +
                           " found no SceneAppManager.");
    }

    button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (engine::Button* b = button.Get())
        m_clickListener = b->OnClick().AddListener([self] {
            if (ChangeSceneButtonAdditive* owner = self.Get()) owner->SetSelection(true);
        });
    else
        DebugsController::MissingReference("button");

    // Gives listeners attached before Start a first state. SetSelection is not used for this
    // because it would also load the scene when selected.
    if (m_onSelect.HasListeners()) {
        const bool selected = manager && TargetSceneData && manager->LastScene == TargetSceneData;
        m_onSelect.Invoke(*this, selected);
    }
}

void ChangeSceneButtonAdditive::OnDestroy() {
    // Uses the manager stored in Start, not the present Instance, because the listener number
    // belongs to that manager's event.
    if (SceneAppManager* manager = m_manager.Get()) manager->OnNewSceneLoaded.Unsubscribe(m_sceneListener);
    if (engine::Button* b = button.Get()) b->OnClick().RemoveListener(m_clickListener);
}

void ChangeSceneButtonAdditive::SetSelection(bool state) {
    m_onSelect.Invoke(*this, state);
    if (state) LoadScene();
}

void ChangeSceneButtonAdditive::LoadScene() {
    if (SceneAppManager* manager = SceneAppManager::Instance.Get())
        manager->LoadAdditive(TargetSceneData);
    else
        engine::Log::Error("ChangeSceneButtonAdditive on " + GetGameObject().Name() +
                           " found no SceneAppManager.");
}

void ChangeSceneButtonAdditive::SceneChanged(const SceneAppManager::SceneRef& newSceneData) {
    // Pointers are compared, so two assets naming the same scene do not match. The null test keeps
    // a button without a target unselected.
    m_onSelect.Invoke(*this, TargetSceneData != nullptr && TargetSceneData == newSceneData);
}

} // namespace Zanto
