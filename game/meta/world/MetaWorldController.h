#pragma once
// One world of building slots: the player's own (saved, built one slot at a time) or a rival's (made up
// on each visit, with two or three buildings to attack, one attack per visit).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/events/Event.h"
#include "game/meta/world/MetaWorldBuilding.h"
#include "game/meta/world/PlayerIcons.h"

#include <memory>
#include <vector>

namespace Zanto::Pelko {

enum class WorldState { Player = 0, Attack = 1 };

class MetaWorldController : public engine::Behaviour {
public:
    std::vector<engine::Ref<MetaWorldBuilding>> Buildings;
    bool PlayerWorld = false;
    Character Owner;
    std::vector<engine::Ref<MetaWorldBuilding>> ActiveBuildings;
    int WorldId = 0;
    Event<> OnPlayerBuildingBuilt;

    bool HasDefense() const;

    // Throws ConfigError (naming `source`) when there are fewer building data than slots.
    void GenerateWorld(bool playerWorld,
                       const std::vector<std::shared_ptr<const MetaWorldBuildingData>>& data,
                       const std::string& source = {});
    void GeneratePlayerWorld();
    void GenerateRandom();
    void ConstructBuilding(const std::shared_ptr<const MetaWorldBuildingData>& data);
    void ConstructBuilding();
    void SelectCheapestBuilding();
    bool IsFull() const;
    void PlayerTriedAttack();
    void Close();

private:
    void BuildSlot(MetaWorldBuilding& slot);
};

} // namespace Zanto::Pelko
