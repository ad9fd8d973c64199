#pragma once
// Which pet the home screen shows: the current pet on arrival and on every return to the main view;
// browsing shows finished pets fully dressed and later pets bare.

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/meta/petdisplay/PelkoController.h"
#include "game/meta/petdisplay/PelkoStateController.h"

#include <memory>
#include <string>

namespace Zanto::Pelko {

class PelkosDisplayController : public SceneSingleton<PelkosDisplayController> {
public:
    static constexpr int ExecutionOrder = -1;

    engine::Ref<engine::Transform> SpawnTransform;
    // Object template with a PelkoController.
    std::string DogTemplate;
    int CurrentDogIndex = 0;
    engine::Ref<PelkoController> CurrentDog;
    std::shared_ptr<const PelkoData> CurrentDogData;

    int CurrentLevel() const;
    bool IsLastPet() const;
    bool IsFirstDog() const { return CurrentDogIndex == 0; }
    int PetCount() const;

    void Start() override;
    void OnDestroy() override;

    void SpawnDog(DogType type);
    void ChangeDogDisplay(int indexDifference);
    void DestroyCurrentDog();
    void PlayerChangedState(PelkoState state);

private:
    void ShowCurrentPet();
    int m_stateListener = 0;
};

} // namespace Zanto::Pelko
