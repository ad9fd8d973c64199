#pragma once
// The meta layer's run-long services and the pieces every meta screen shares (camera, canvas with its
// window root, backdrop). Each screen adds the services: the first copy stays for the run and later ones
// remove themselves, so any meta screen opened directly (a developer's --scene) still has them.

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Zanto {

class MetaServices {
public:
    MetaServices() = delete;

    static constexpr const char* kPets = "Meta/Pets/AllPets";
    static constexpr const char* kFactors = "Meta/Pets/CurrencyProgressionSettings";
    static constexpr const char* kItemVisuals = "Meta/Pets/ItemsVisualsSettings";
    static constexpr const char* kLevelScene = "Scenes/Level";
    static constexpr const char* kHomeScene = "Scenes/Home";
    static constexpr const char* kSpinGrant = "Economy/SpinOverTime";
    static constexpr const char* kThemes = "Meta/Themes/BackgroundsList";

    // Loads every meta asset first, so a broken one stops the build before anything wakes. True when the
    // services, waking, will send the player straight on to the first level (a first-time player).
    static bool Add();
    // A camera, then a full-screen canvas with a Local window root; returns the canvas object.
    static engine::GameObject& AddScreen(const char* name);
};

} // namespace Zanto
