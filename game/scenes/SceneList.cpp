// Every scene of the game, registered here in build order: a scene's build index is its place in this
// list, and the game starts with index 0. Registering them from one place keeps that order fixed (static
// registrations spread over several files would run in link order).

#include "engine/scene/Scene.h"
#include "game/scenes/LaunchScene.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/MechanicsDemoScene.h"
#include "game/scenes/HomeScene.h"
#include "game/scenes/RewardScene.h"
#include "game/scenes/SlotMachineScene.h"
#include "game/scenes/MetaWorldScene.h"

namespace Zanto {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    engine::Scenes::Register(LaunchScene::kName, &LaunchScene::Build);
    engine::Scenes::Register(LevelScene::kName, &LevelScene::Build);
    engine::Scenes::Register(MechanicsDemoScene::kName, &MechanicsDemoScene::Build);
    engine::Scenes::Register(HomeScene::kName, &HomeScene::Build);
    engine::Scenes::Register(RewardScene::kName, &RewardScene::Build);
    engine::Scenes::Register(SlotMachineScene::kName, &SlotMachineScene::Build);
    engine::Scenes::Register(MetaWorldScene::kName, &MetaWorldScene::Build);
    return true;
}();

} // namespace
} // namespace Zanto
