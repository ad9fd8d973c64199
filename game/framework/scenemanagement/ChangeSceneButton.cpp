/*
 * Turns a click on this object's button into a scene load. Start connects the click to
 * TryLoadScene, which looks up the target and the manager at click time, and OnDestroy takes the
 * listener off again.
 */
#include "game/framework/scenemanagement/ChangeSceneButton.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/scenemanagement/SceneAppManager.h"

namespace Zanto {

void ChangeSceneButton::OnValidate() {
    button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void ChangeSceneButton::Start() {
    // Added at run time rather than built with its scene: take the button now.
    if (!button) OnValidate();
    engine::Button* b = button.Get();
    if (!b) {
        DebugsController::MissingReference("button");
        return;
    }
    // The button can outlive this component, so the listener holds a Ref and checks it at each
    // click instead of capturing a bare this.
    engine::Ref<ChangeSceneButton> self(this);
    m_listener = b->OnClick().AddListener([self] {
        if (ChangeSceneButton* owner = self.Get()) owner->TryLoadScene();
    });
}

void ChangeSceneButton::OnDestroy() {
    if (engine::Button* b = button.Get()) b->OnClick().RemoveListener(m_listener);
}

void ChangeSceneButton::TryLoadScene() {
    if (!TargetSceneData) {
        DebugsController::MissingReference("TargetSceneData");
        return;
    }
    SceneAppManager* scenes = SceneAppManager::Instance.Get();
    if (!scenes) {
        engine::Log::Error("ChangeSceneButton on " + GetGameObject().Name() + " found no SceneAppManager.");
        return;
    }
    scenes->LoadSingle(TargetSceneData);
}

} // namespace Zanto
