#pragma once
// The base of every tutorial behaviour. The manager creates a tutorial from its template (the object keeps
// the template's name, which names its save record), hands it the designer fields of its container entry,
// and starts it with Setup. The tutorial calls WasCompleted when the player has done what it asks.

#include "engine/core/Component.h"
#include "engine/storage/AssetReader.h"
#include "game/framework/onboardings/OnboardingState.h"

#include <string>

namespace Zanto {

class Onboarding : public engine::Behaviour {
public:
    OnboardingState onboardingState;

    bool IsCompleted() const { return onboardingState.WasCompleted; }

    // Starts the tutorial.
    virtual void Setup() = 0;
    // Reads the tutorial's own fields from its container entry (already checked when the container
    // loaded). `levelWidth`/`levelHeight` are the board's size for a level-specific tutorial, 0 otherwise.
    virtual void ReadDesignerFields(const engine::AssetReader& entry, int levelWidth, int levelHeight);

    // Stores the tutorial as done and raises OnboardingsEvents::OnOnboardingCompleted. A second call does
    // nothing, so a tutorial that reaches its end twice neither rewrites its record nor starts a tutorial
    // twice.
    void WasCompleted();

    // "/Onboardings/" + name + ".json" in the data folder.
    static std::string RecordPath(const std::string& name);
};

} // namespace Zanto
