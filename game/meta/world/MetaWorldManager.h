#pragma once
// The worlds for the whole run: builds the saved current world's scene object (the player's or a rival
// copy), and takes the rival attacks on the player's world (the developer key F stands in for them).

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/framework/singletons/PersistentSingleton.h"
#include "game/meta/world/MetaWorldConfig.h"
#include "game/meta/world/MetaWorldController.h"

#include <memory>

namespace Zanto::Pelko {

class MetaWorldManager : public PersistentSingleton<MetaWorldManager> {
public:
    std::shared_ptr<const MetaWorldConfig> WorldConfig;
    engine::Ref<MetaWorldController> CurrentWorldController;

    const MetaWorldConfig& Config() const { return *WorldConfig; }
    // The saved current world; one outside the list reads as world 0 (logged).
    int CurrentWorldId() const;
    const MetaWorld& CurrentWorldConfig() const;
    int Reward() const;

    // Numbers the worlds (on a copy of the config of its own).
    void Start() override;
    void Update() override;

    MetaWorldController* GenerateWorld(engine::Transform& root, WorldState state);
    void GetAttacked();
};

} // namespace Zanto::Pelko
