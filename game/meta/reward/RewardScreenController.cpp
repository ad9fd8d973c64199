/*
 * Steers the reward screen by the currency and pet events. An unlock opens a window and hides the
 * bottom elements; a finished pet is merely noted in IsDogFinished. CheckIfPetWasCompleted later
 * reads that flag and either starts the celebration or brings the next item up.
 */
#include "game/meta/reward/RewardScreenController.h"

#include "game/framework/economy/CurrencyEvents.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/helpers/Instantiator.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/meta/petdisplay/PelkosDisplayController.h"
#include "game/meta/pets/PelkoEvents.h"
#include "game/meta/pets/PelkoPlayerLevelProvider.h"
#include "game/meta/reward/DogCompleteWindow.h"
#include "game/meta/reward/RewardProgressDisplay.h"
#include "game/meta/reward/RewardUnlockedWindow.h"

namespace Zanto::Pelko {

void RewardScreenController::SetActive(engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void RewardScreenController::Start() {
    m_updated = Economy::CurrencyEvents::OnCurrencyUpdated.Subscribe(
        [this](Economy::Currency c, int amount) { CurrencyUpdated(c, amount); });
    // OnItemUnlocked is raised before OnDogFinished, so for a pet's last item the unlock window is
    // requested before the flag is set.
    m_finished = PelkoEvents::OnDogFinished.Subscribe([this](const auto& data) { PlayerFinishedDog(data); });
    m_unlocked =
        PelkoEvents::OnItemUnlocked.Subscribe([this](const auto& item) { PlayerUnlockedItem(item); });
    auto* store = Economy::CurrencyManager::Instance.Get();
    auto* pets = PelkoPlayerLevelProvider::Instance.Get();
    // Otherwise a screen opened with nothing to spend would offer only a button that does nothing.
    if ((store && store->GetAmountOf(Economy::Currency::PelkoCoins) <= 0) ||
        (pets && pets->IsLastPetFinished()))
        FinishedSpending();
}

// The callbacks capture this object and must not outlive it. A handle of 0 was never subscribed,
// which covers a screen destroyed before Start.
void RewardScreenController::OnDestroy() {
    if (m_updated != 0) Economy::CurrencyEvents::OnCurrencyUpdated.Unsubscribe(m_updated);
    if (m_finished != 0) PelkoEvents::OnDogFinished.Unsubscribe(m_finished);
    if (m_unlocked != 0) PelkoEvents::OnItemUnlocked.Unsubscribe(m_unlocked);
    m_updated = m_finished = m_unlocked = 0;
}

// May arrive after the buttons have already been switched; FinishedSpending sets fixed states, so
// a repeat changes nothing.
void RewardScreenController::CurrencyUpdated(Economy::Currency currency, int newAmount) {
    if (currency == Economy::Currency::PelkoCoins && newAmount <= 0) FinishedSpending();
}

// Just remembers the fact, because the window of the last item comes first. Nothing in this class
// resets the flag.
void RewardScreenController::PlayerFinishedDog(const std::shared_ptr<const PelkoData>&) {
    IsDogFinished = true;
}

void RewardScreenController::PlayerUnlockedItem(const std::shared_ptr<const PelkoItem>& item) {
    if (auto* windows = WindowCreator::Instance.Get()) {
        auto& window = windows->CreateWindow<RewardUnlockedWindow>(RewardUnlockedWindow::kTemplate);
        window.Setup(*item);
    }
    // They stay hidden until BottomElementsActivation, or for good when the pet is finished.
    SetActive(bottomElements, false);
}

void RewardScreenController::FinishedSpending() {
    SetActive(holdRewardButton, false);
    SetActive(nextButton, true);
}

void RewardScreenController::CheckIfPetWasCompleted() {
    // This branch returns before the progress display is refreshed. Unless it was the last pet,
    // the service has already moved on, and Setup would show the first item of the next pet behind
    // the celebration.
    if (IsDogFinished) {
        if (auto* windows = WindowCreator::Instance.Get())
            windows->CreateWindow<DogCompleteWindow>(DogCompleteWindow::kTemplate);
        SetActive(holdRewardButton, false);
        SetActive(nextButton, false);
        SetActive(CardParent, false);
        SetActive(progressDisplay, false);
        // Without a spawn point the confetti appears at the world origin.
        const glm::vec3 at =
            confettiSpawnPosition != nullptr ? confettiSpawnPosition->Position() : glm::vec3(0.0f);
        Instantiator::Create(confettiTemplate, at, true, 4.0f);
        if (PelkosDisplayController* display = PelkosDisplayController::Instance.Get())
            if (PelkoController* dog = display->CurrentDog.Get()) dog->PlayLoveAnimation();
        return;
    }
    // By now the service stands on the next item, so the card is refreshed at once while the
    // bottom elements wait for their delay.
    if (RewardProgressDisplay* progress = RewardProgressDisplay::Instance.Get()) progress->Setup();
    BottomElementsActivation();
}

// Returns without waiting; the delay runs in the routine. A second call starts its own wait, and
// both end by showing the same object.
void RewardScreenController::BottomElementsActivation() {
    StartRoutine(ShowBottomElementsLater());
}

engine::Routine RewardScreenController::ShowBottomElementsLater() {
    // The reference is resolved after the wait, in SetActive, so an object that went away in the
    // meantime is skipped.
    co_await engine::WaitForSeconds{delayBeforeBottomElements};
    SetActive(bottomElements, true);
}

} // namespace Zanto::Pelko
