#pragma once
// A button that loads its target scene beside the open ones (SceneAppManager::LoadAdditive). It is a
// selectable, so a radio group of them keeps the button of the current scene selected: each is told, when a
// load finishes, whether its target is the new scene.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/framework/scenemanagement/SceneAppManager.h"
#include "game/framework/scenemanagement/SceneData.h"
#include "game/framework/ui/selection/ISelectable.h"

#include <memory>

namespace Zanto {

class ChangeSceneButtonAdditive : public engine::Behaviour, public ISelectable {
public:
    // Designer-set.
    std::shared_ptr<const SceneData> TargetSceneData;
    // The button on this object, looked up before the first frame.
    engine::Ref<engine::Button> button;

    Event<ISelectable&, bool>& OnSelect() override { return m_onSelect; }
    // Reports the new state; selecting also loads the target.
    void SetSelection(bool state) override;
    void LoadScene();
    void SceneChanged(const SceneAppManager::SceneRef& newSceneData);

    void Start() override;
    void OnDestroy() override;

private:
    Event<ISelectable&, bool> m_onSelect;
    engine::Ref<SceneAppManager> m_manager;
    int m_sceneListener = 0;
    int m_clickListener = 0;
};

} // namespace Zanto
