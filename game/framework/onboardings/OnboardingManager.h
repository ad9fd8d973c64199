#pragma once
// Decides which tutorials are pending when a level starts, creates them all, and runs them one at a time:
// each completion starts the next one, inside the completing call.

#include "engine/core/Object.h"
#include "game/framework/onboardings/Onboarding.h"
#include "game/framework/onboardings/OnboardingsDataContainer.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <memory>
#include <vector>

namespace Zanto {

class OnboardingManager : public SceneSingleton<OnboardingManager> {
public:
    static constexpr int ExecutionOrder = -100;

    std::shared_ptr<const OnboardingsDataContainer> TargetOnboardingsContainer;
    std::vector<const OnboardingData*> pendingOnboardings;
    std::vector<engine::Ref<Onboarding>> AllPendingOnboardingsBehaviours;
    engine::Ref<Onboarding> CurrentOnboarding;

    // The board's size, handed to level-specific tutorials so they can check their cells against it;
    // set by the level before CheckForOnboardings (0: not known).
    int levelWidth = 0;
    int levelHeight = 0;

    void Awake() override;
    void OnDestroy() override;

    // The entry point, with the shown level number, at the end of the level's set-up.
    void CheckForOnboardings(int targetLevel);
    void GenerateAllBehaviours();
    void TryStartNewOnboarding();
    void RemoveCompletedOnboarding(Onboarding& completedOnboarding);

private:
    int m_completedListener = 0;
};

} // namespace Zanto
