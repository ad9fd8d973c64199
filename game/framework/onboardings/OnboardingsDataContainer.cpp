/*
 * Loads the tutorial list from its asset and tells which entries are still pending for a level.
 * Load validates entry by entry, so later code can rely on registered, unique templates. The
 * queries walk the list in file order and ask for the completion state again on each call. They
 * return pointers into AllOnboardingDatas, which hold only while the container lives and that list
 * is unchanged.
 */
#include "game/framework/onboardings/OnboardingsDataContainer.h"

#include "engine/core/Templates.h"
#include "engine/storage/Assets.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/onboardings/OnboardingTemplateRegistry.h"

#include <set>
#include <string>

namespace Zanto {

std::vector<const OnboardingData*> OnboardingsDataContainer::GetPendingOnboardings(int targetLevel) const {
    std::vector<const OnboardingData*> pending;
    // The level's own entry goes first and so runs first. With one unfinished entry for level 3
    // and two untied ones, level 3 gets three entries and level 4 gets two.
    if (const OnboardingData* own = GetOnboardingForLevel(targetLevel)) pending.push_back(own);
    for (const OnboardingData* data : GetNotSpecificLevelOnboardings())
        pending.push_back(data);
    DebugsController::Send("Amount of pending Onboardings: " + std::to_string(pending.size()),
                           DebugType::Normal);
    return pending;
}

const OnboardingData* OnboardingsDataContainer::GetOnboardingForLevel(int targetLevel) const {
    for (const OnboardingData& data : AllOnboardingDatas) {
        if (!data.IsLevelSpecific || data.TargetLevelIndex != targetLevel) continue;
        // A completed entry does not end the search, so a second entry for the same level is found
        // once the first is done.
        if (data.AlreadyCompleted()) continue;
        DebugsController::Send("Found Onboarding for level " + std::to_string(targetLevel) + " named " +
                               data.name);
        return &data;
    }
    DebugsController::Send("There is no Onboardings for level " + std::to_string(targetLevel));
    return nullptr;
}

std::vector<const OnboardingData*> OnboardingsDataContainer::GetNotSpecificLevelOnboardings() const {
    std::vector<const OnboardingData*> found;
    for (const OnboardingData& data : AllOnboardingDatas) {
        if (data.IsLevelSpecific || data.AlreadyCompleted()) continue;
        DebugsController::Send("Found Onboarding not completed named " + data.name);
        found.push_back(&data);
    }
    return found;
}

std::shared_ptr<OnboardingsDataContainer> OnboardingsDataContainer::Load(const engine::AssetReader& reader) {
    auto container = std::make_shared<OnboardingsDataContainer>();
    std::set<std::string> templates;
    for (const engine::AssetReader& entry : reader.Array("AllOnboardingDatas")) {
        OnboardingData data;
        data.OnboardingBehaviour = entry.TemplateRef("OnboardingBehaviour");
        // Checked at load, so a misspelt name is reported with its field instead of failing when a
        // level creates the tutorial.
        if (!engine::Templates::Exists(data.OnboardingBehaviour))
            entry.Fail("OnboardingBehaviour",
                       "'" + data.OnboardingBehaviour + "' is not a registered tutorial template");
        // Two entries of one template would read and write one record: finishing one would finish both.
        if (!templates.insert(data.OnboardingBehaviour).second)
            entry.Fail("OnboardingBehaviour",
                       "'" + data.OnboardingBehaviour + "' is used by an earlier entry; each needs its own");
        data.name = entry.String("name", data.OnboardingBehaviour);
        data.IsLevelSpecific = entry.Bool("IsLevelSpecific", false);
        data.TargetLevelIndex = entry.Int("TargetLevelIndex", 0);
        // A missing level number reads as 0, so it is refused here as well; entries not tied to a
        // level may leave it out.
        if (data.IsLevelSpecific && data.TargetLevelIndex < 1)
            entry.Fail("TargetLevelIndex", "a level-specific tutorial needs a level number of at least 1");
        if (const auto* check = OnboardingTemplateRegistry::FindCheck(data.OnboardingBehaviour))
            (*check)(entry);
        // The entry keeps its own shared JSON object, so the tutorial's fields can be read later,
        // when the tutorial is created.
        data.fields = std::make_shared<const engine::OrderedJson>(entry.Json());
        data.file = reader.File();
        container->AllOnboardingDatas.push_back(std::move(data));
    }
    return container;
}

namespace {
// The bool exists to run the lambda during static initialisation, which ties the asset kind to
// Load; its value is not read.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<OnboardingsDataContainer>("OnboardingsDataContainer",
                                                           &OnboardingsDataContainer::Load);
    return true;
}();
} // namespace

} // namespace Zanto
