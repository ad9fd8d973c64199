/*
 * Turns the container's pending entries into live tutorial objects and runs them in list order.
 * CheckForOnboardings drives it: collect the entries, create an object for each, then set up the
 * front one. The listener added in Awake removes a finished tutorial and starts the next, so the
 * list of behaviours works as a queue. The collected entries are raw pointers into the container,
 * which the shared pointer keeps alive.
 */
#include "game/framework/onboardings/OnboardingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/storage/ConfigError.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/onboardings/OnboardingsEvents.h"

#include <algorithm>

namespace Zanto {

void OnboardingManager::Awake() {
    SceneSingleton::Awake();
    if (const auto& provider = GameModes::GameModeProvider::Instance) {
        if (auto settings = provider->CurrentSettings())
            TargetOnboardingsContainer = settings->GetSettings<OnboardingsDataContainer>();
    }
    // The lambda captures this, so the id is kept for OnDestroy to end the subscription before the
    // manager is gone.
    m_completedListener = OnboardingsEvents::OnOnboardingCompleted.Subscribe(
        [this](Onboarding& completed) { RemoveCompletedOnboarding(completed); });
}

void OnboardingManager::OnDestroy() {
    // Zero means nothing is subscribed, so a repeated call does nothing.
    if (m_completedListener) OnboardingsEvents::OnOnboardingCompleted.Unsubscribe(m_completedListener);
    m_completedListener = 0;
}

void OnboardingManager::CheckForOnboardings(int targetLevel) {
    pendingOnboardings.clear();
    if (TargetOnboardingsContainer)
        pendingOnboardings = TargetOnboardingsContainer->GetPendingOnboardings(targetLevel);
    GenerateAllBehaviours();
    TryStartNewOnboarding();
}

void OnboardingManager::GenerateAllBehaviours() {
    for (const OnboardingData* data : pendingOnboardings) {
        // The copy keeps the template's name, which is the name its record is written under.
        engine::GameObject* object =
            engine::Instantiate(data->OnboardingBehaviour, &GetGameObject().GetTransform());
        Onboarding* onboarding = object ? object->GetComponent<Onboarding>() : nullptr;
        if (!onboarding) {
            // Removes the copy that was already created, so it does not stay under the manager
            // when the error is thrown.
            if (object) engine::DestroyImmediate(*object);
            throw engine::ConfigError(data->file, "OnboardingBehaviour",
                                      "the template '" + data->OnboardingBehaviour + "' has no tutorial");
        }
        if (auto reader = data->FieldsReader()) {
            const bool ownLevel = data->IsLevelSpecific;
            // Tutorials not tied to a level get size 0, meaning the board is not known.
            onboarding->ReadDesignerFields(*reader, ownLevel ? levelWidth : 0, ownLevel ? levelHeight : 0);
        }
        AllPendingOnboardingsBehaviours.emplace_back(onboarding);
    }
}

void OnboardingManager::TryStartNewOnboarding() {
    // Drops handles whose tutorial is already gone, so front() below is a live one.
    std::erase_if(AllPendingOnboardingsBehaviours,
                  [](const engine::Ref<Onboarding>& o) { return o == nullptr; });
    if (AllPendingOnboardingsBehaviours.empty()) {
        DebugsController::Send("There are no onboardings pending...");
        return;
    }
    // A tutorial may complete inside its own Setup and start the next one there: keep our own handle.
    const engine::Ref<Onboarding> started = AllPendingOnboardingsBehaviours.front();
    CurrentOnboarding = started;
    started->Setup();
    // Setup may have ended the tutorial, so the handle is tested again before its name is read.
    if (started)
        DebugsController::Send("Onboarding setup of behaviour named " + started->GetGameObject().Name());
}

void OnboardingManager::RemoveCompletedOnboarding(Onboarding& completedOnboarding) {
    // The finished tutorial has to leave the list first, or the next start would pick it from the
    // front again.
    std::erase_if(AllPendingOnboardingsBehaviours,
                  [&](const engine::Ref<Onboarding>& o) { return o.Get() == &completedOnboarding; });
    TryStartNewOnboarding();
}

} // namespace Zanto
