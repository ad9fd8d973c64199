#include "game/scenes/LevelScene.h"

#include "engine/core/GameObject.h"
#include "game/framework/gamelevels/LevelManagerInstatiator.h"

namespace Zanto {

void LevelScene::Build() {
    engine::GameObject::Create("LevelManagerInstatiator").AddComponent<LevelManagerInstatiator>();
}

} // namespace Zanto
