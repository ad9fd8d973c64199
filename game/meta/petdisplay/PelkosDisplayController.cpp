/*
 * Spawns one pet at a time from DogTemplate and chooses how it is dressed by comparing its index
 * with the player's level. Start shows the current pet and then listens for state changes.
 * Browsing and returning to the main view both destroy the old pet before spawning the next.
 * CurrentDogIndex and CurrentDogData have to be set before SpawnDog, which reads the data for
 * finished and preview pets.
 */
#include "game/meta/petdisplay/PelkosDisplayController.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/meta/pets/PelkoPlayerLevelProvider.h"

#include <algorithm>

namespace Zanto::Pelko {

namespace {
PelkoPlayerLevelProvider* Pets() {
    return PelkoPlayerLevelProvider::Instance.Get();
}
} // namespace

int PelkosDisplayController::PetCount() const {
    auto* pets = Pets();
    return pets && pets->PelkoDatas ? static_cast<int>(pets->PelkoDatas->AllPelkoDatas.size()) : 0;
}

int PelkosDisplayController::CurrentLevel() const {
    // The level as the service reads it, kept inside the list as the service keeps it.
    auto* pets = Pets();
    // With 5 pets, level 5 becomes 4. The inner max keeps the upper bound at 0 for an empty list,
    // since clamp needs a range that is not reversed.
    return pets ? std::clamp(pets->PlayerLevel(), 0, std::max(0, PetCount() - 1)) : 0;
}

bool PelkosDisplayController::IsLastPet() const {
    return PetCount() == CurrentDogIndex + 1;
}

void PelkosDisplayController::Start() {
    ShowCurrentPet();
    if (PelkoStateController* states = PelkoStateController::Instance.Get())
        m_stateListener =
            states->OnPelkoStateChange.Subscribe([this](PelkoState s) { PlayerChangedState(s); });
}

void PelkosDisplayController::OnDestroy() {
    if (PelkoStateController* states = PelkoStateController::Instance.Get(); states && m_stateListener != 0)
        states->OnPelkoStateChange.Unsubscribe(m_stateListener);
}

void PelkosDisplayController::ShowCurrentPet() {
    // Past this check the pet service and its list exist, so Pets() can be dereferenced below and
    // the clamped level is a valid index.
    if (PetCount() == 0) return;
    CurrentDogIndex = CurrentLevel();
    CurrentDogData = Pets()->PelkoDatas->AllPelkoDatas[static_cast<size_t>(CurrentDogIndex)];
    SpawnDog(DogType::Current);
}

void PelkosDisplayController::SpawnDog(DogType type) {
    engine::GameObject* pet = engine::Instantiate(DogTemplate, SpawnTransform.Get());
    PelkoController* controller = pet ? pet->GetComponent<PelkoController>() : nullptr;
    if (!controller) return;
    // Set before the event below, so listeners can already reach the new pet through CurrentDog.
    CurrentDog = engine::Ref<PelkoController>(controller);
    switch (type) {
    case DogType::Preview:
        controller->LoadPreview(CurrentDogData);
        break;
    case DogType::Completed:
        controller->LoadCompleted(CurrentDogData);
        break;
    case DogType::Current:
        controller->SetupWithProvider();
        break;
    }
    PelkoEvents::OnDogDisplayUpdate.Invoke(type);
}

void PelkosDisplayController::ChangeDogDisplay(int indexDifference) {
    const int index = CurrentDogIndex + indexDifference;
    // A step past either end changes nothing, so the shown pet stays.
    if (index < 0 || index >= PetCount()) return;
    CurrentDogIndex = index;
    CurrentDogData = Pets()->PelkoDatas->AllPelkoDatas[static_cast<size_t>(index)];
    DestroyCurrentDog();
    const int level = CurrentLevel();
    // At level 2, index 1 is Completed, 2 is Current and 3 is Preview.
    SpawnDog(index == level ? DogType::Current : index < level ? DogType::Completed : DogType::Preview);
}

void PelkosDisplayController::DestroyCurrentDog() {
    if (PelkoController* dog = CurrentDog.Get()) engine::DestroyImmediate(dog->GetGameObject());
    CurrentDog = {};
}

void PelkosDisplayController::PlayerChangedState(PelkoState state) {
    // Entering the browser keeps the pet on show; a return to HomeMain drops whatever was browsed
    // to.
    if (state != PelkoState::HomeMain) return;
    DestroyCurrentDog();
    ShowCurrentPet();
}

} // namespace Zanto::Pelko
