#pragma once
// The game mode's list of tutorials, in running order.
//
// Asset file (kind "OnboardingsDataContainer"):
//     { "type": "OnboardingsDataContainer", "AllOnboardingDatas": [
//         { "OnboardingBehaviour": "TapOnboarding", "IsLevelSpecific": true, "TargetLevelIndex": 1,
//           ...the tutorial's own fields... } ] }
// Every template must be registered, no two entries may share one (they would share one save record), and
// a level-specific entry needs a TargetLevelIndex of at least 1.

#include "engine/storage/AssetReader.h"
#include "game/framework/onboardings/OnboardingData.h"
#include "game/framework/settings/SettingsSO.h"

#include <memory>
#include <optional>
#include <vector>

namespace Zanto {

class OnboardingsDataContainer : public SettingsSO {
public:
    std::vector<OnboardingData> AllOnboardingDatas;

    // The level's own tutorial (if any is pending), then every pending tutorial not tied to a level.
    std::vector<const OnboardingData*> GetPendingOnboardings(int targetLevel) const;
    // The first level-specific entry for that level that was not completed yet.
    const OnboardingData* GetOnboardingForLevel(int targetLevel) const;
    std::vector<const OnboardingData*> GetNotSpecificLevelOnboardings() const;

    static std::shared_ptr<OnboardingsDataContainer> Load(const engine::AssetReader& reader);
};

} // namespace Zanto
