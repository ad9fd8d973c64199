#pragma once
// Shows the pet-coin award a CurrencyGiver beside it pays ("+{0}").

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"

#include <string>

namespace Zanto::Pelko {

class CurrencyGiverDisplay : public engine::Behaviour {
public:
    std::string textWrapper = "{0}";
    engine::Ref<engine::Label> textDisplay;

    void OnValidate() override;
    void Start() override;
};

} // namespace Zanto::Pelko
