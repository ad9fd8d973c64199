// Templates of the level scene's own controllers.

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/level/manager/VantorLevelManager.h"

namespace Zanto::Vantor {
namespace {

// The game mode names this template as its level manager; LevelManagerInstatiator creates it.
const engine::TemplateRegistration kLevelManager("VantorLevelManager", [](engine::GameObject& root) {
    root.AddComponent<VantorLevelManager>();
});

} // namespace
} // namespace Zanto::Vantor
