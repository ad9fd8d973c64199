#pragma once
// A tutorial that opens an explanation window and completes when that window has closed.

#include "game/framework/onboardings/Onboarding.h"

#include <string>

namespace Zanto::Vantor::Onboardings {

class WindowOnboarding : public Onboarding {
public:
    // The window's template, designer-set (the entry's "windowTemplate").
    std::string windowTemplate;

    void Setup() override;
    void ReadDesignerFields(const engine::AssetReader& entry, int levelWidth, int levelHeight) override;

    // The container's load check: a window tutorial names a registered window template.
    static void CheckFields(const engine::AssetReader& entry);
};

} // namespace Zanto::Vantor::Onboardings
