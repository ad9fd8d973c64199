/*
 * Asks the engine to load the named scene from Start.
 */
#include "game/framework/scenemanagement/AutoLoadScene.h"

#include "engine/scene/Scene.h"

namespace Zanto {

void AutoLoadScene::Start() {
    engine::SceneManager::LoadSingle(sceneName);
}

} // namespace Zanto
