/*
 * Writes the built count when a world is attached and again after each build it announces. The
 * numbers are read from the controller's lists each time, so no separate tally can drift.
 */
#include "game/meta/world/MetaBuildingsCounter.h"

#include "game/meta/common/MetaFormat.h"
#include "game/meta/world/MetaWorldController.h"

namespace Zanto::Pelko {

void MetaBuildingsCounter::Init(MetaWorldController& controller) {
    Controller = engine::Ref<MetaWorldController>(controller);
    engine::Ref<MetaBuildingsCounter> self(this);
    // The handler captures a Ref, not this, so a build announced after the counter is gone does
    // nothing.
    controller.OnPlayerBuildingBuilt.Subscribe([self] {
        if (auto* counter = self.Get()) counter->UpdateCounter();
    });
    UpdateCounter();
}

void MetaBuildingsCounter::UpdateCounter() {
    MetaWorldController* world = Controller.Get();
    if (engine::Label* label = counterText.Get(); label && world)
        label->SetText(MetaFormat::Format("{0}/{1}", static_cast<int>(world->ActiveBuildings.size()),
                                          static_cast<int>(world->Buildings.size())));
}

} // namespace Zanto::Pelko
