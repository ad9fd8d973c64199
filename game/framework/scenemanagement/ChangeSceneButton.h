#pragma once
// A button that replaces the open scenes by its target scene through SceneAppManager.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/framework/scenemanagement/SceneData.h"

#include <memory>

namespace Zanto {

class ChangeSceneButton : public engine::Behaviour {
public:
    // Designer-set.
    std::shared_ptr<const SceneData> TargetSceneData;
    // The button on this object, taken when the scene is built.
    engine::Ref<engine::Button> button;

    void OnValidate() override;
    void Start() override;
    void OnDestroy() override;

    void TryLoadScene();

private:
    int m_listener = 0;
};

} // namespace Zanto
