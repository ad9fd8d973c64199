#pragma once
// Loads a scene by name before its first frame, replacing the open ones. It goes straight to the engine:
// SceneAppManager's current and last scene do not change and no event is raised.

#include "engine/core/Component.h"

#include <string>

namespace Zanto {

class AutoLoadScene : public engine::Behaviour {
public:
    std::string sceneName;

    AutoLoadScene() = default;
    explicit AutoLoadScene(std::string scene) : sceneName(std::move(scene)) {}

    void Start() override;
};

} // namespace Zanto
