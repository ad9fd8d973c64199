#pragma once
// The world screen's bindings: the Build button sells the chosen building at its cost and builds it;
// "Visit rival" swaps the player's world for a rival's and back.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/text/Label.h"
#include "game/framework/economy/buttons/NormalCurrencyButton.h"
#include "game/meta/world/MetaBuildingsCounter.h"
#include "game/meta/world/MetaWorldController.h"

#include <memory>

namespace Zanto {

class WorldBuildBinding : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> worldRoot;
    engine::Ref<Economy::Buttons::NormalCurrencyButton> buildButton;
    engine::Ref<Pelko::MetaBuildingsCounter> counter;
    engine::Ref<engine::Label> ownerText;
    engine::Ref<engine::Label> visitText;
    std::shared_ptr<const Pelko::MetaWorldBuildingData> chosen;
    bool visiting = false;

    void Start() override;
    void ToggleVisit();
    // A plot is chosen on the player's own world and is still unbuilt.
    bool CanBuild() const;

private:
    void ShowWorld(Pelko::WorldState state);
    void Choose(const std::shared_ptr<const Pelko::MetaWorldBuildingData>& data);
    engine::Ref<Pelko::MetaWorldController> m_world;
};

} // namespace Zanto
