/*
 * Finds the saved current world, builds its scene object and carries out attacks on the player's
 * saved buildings. Start swaps the config for a numbered copy, and the other methods look the
 * world up in it afresh through CurrentWorldId, so a changed save takes effect at the next call.
 * WorldConfig must be set before any of those lookups.
 */
#include "game/meta/world/MetaWorldManager.h"

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/framework/appservices/DeveloperKeys.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/meta/world/PrefsSaves.h"

#include <vector>

namespace Zanto::Pelko {

int MetaWorldManager::CurrentWorldId() const {
    const int saved = PrefsSaves::GetCurrentWorld(0);
    // With three worlds, saved ids 0 to 2 pass and 3 falls back to 0. The save itself is not
    // corrected, so the warning comes again at each call.
    if (saved >= 0 && saved < static_cast<int>(WorldConfig->worlds.size())) return saved;
    DebugsController::Send("Saved world " + std::to_string(saved) + " is not in the list; using world 0",
                           DebugType::Warning);
    return 0;
}

// The reference points into WorldConfig, so it should not be kept across Start, which replaces
// that config.
const MetaWorld& MetaWorldManager::CurrentWorldConfig() const {
    return *WorldConfig->worlds[static_cast<size_t>(CurrentWorldId())];
}

int MetaWorldManager::Reward() const {
    const MetaWorld& world = CurrentWorldConfig();
    // Each call draws a new number, so a caller that shows the reward and then pays it must keep
    // the value.
    return engine::Random::Range(world.minReward, world.maxReward);
}

void MetaWorldManager::Start() {
    if (wasDestroyed || !WorldConfig) return;
    // The config is held as const, so the numbering is done on a copy, which then takes its place.
    auto numbered = std::make_shared<MetaWorldConfig>(*WorldConfig);
    numbered->SetupIds();
    WorldConfig = numbered;
}

void MetaWorldManager::Update() {
    if (DeveloperKeys::GetKeyDown(engine::KeyCode::F)) GetAttacked();
}

MetaWorldController* MetaWorldManager::GenerateWorld(engine::Transform& root, WorldState state) {
    const MetaWorld& world = CurrentWorldConfig();
    engine::GameObject* go = engine::Instantiate(world.controller, &root);
    MetaWorldController* controller = go ? go->GetComponent<MetaWorldController>() : nullptr;
    if (!controller) return nullptr;
    // The id must be in place before any slot is built, as slots save under it. The fallback
    // covers a world not yet numbered by Start.
    controller->WorldId = world.WorldId >= 0 ? world.WorldId : CurrentWorldId();
    CurrentWorldController = engine::Ref<MetaWorldController>(controller);
    controller->GenerateWorld(state == WorldState::Player, world.buildingData, world.Path());
    return controller;
}

void MetaWorldManager::GetAttacked() {
    auto* store = Economy::CurrencyManager::Instance.Get();
    // A shield absorbs the whole attack: one is spent and no building falls.
    if (store && store->CanSpend(Economy::Currency::Shield, 1)) {
        store->SpendCurrency(Economy::Currency::Shield, 1);
        engine::Log::Warning("SHIELD ACTIVATED!");
        return;
    }
    const int worldId = CurrentWorldId();
    std::vector<int> built;
    const int slots = static_cast<int>(CurrentWorldConfig().buildingData.size());
    for (int i = 0; i < slots; ++i)
        if (PrefsSaves::GetPlayerWorldBuilding(worldId, i)) built.push_back(i);
    if (built.empty()) return;
    // The pick relies on Range leaving out its upper bound: with three built slots it yields 0 to
    // 2. The list holds slot numbers, so slots 0, 2 and 5 with a pick of 1 give slot 2.
    const int fallen = built[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(built.size())))];
    // Only the saved flag is cleared here; a world already in the scene is not touched.
    PrefsSaves::SavePlayerWorldBuilding(worldId, fallen, false);
}

} // namespace Zanto::Pelko
