/*
 * Ties a label to one world: Init must come first, since UpdateCounter writes nothing until both
 * the label and the world are set.
 */
#pragma once
// "{0}/{1}": buildings built of the world's slots.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"

namespace Zanto::Pelko {

class MetaWorldController;

class MetaBuildingsCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Label> counterText;
    engine::Ref<MetaWorldController> Controller;

    void Init(MetaWorldController& controller);
    void UpdateCounter();
};

} // namespace Zanto::Pelko
