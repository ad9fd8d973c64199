#pragma once
// Shows the objects listed for the home screen's current view and hides those of the view it leaves
// (objects listed for both stay as they are).

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/meta/petdisplay/PelkoStateController.h"

#include <optional>
#include <vector>

namespace Zanto::Pelko {

struct ObjectsStateLink {
    PelkoState TargetState = PelkoState::HomeMain;
    std::vector<engine::Ref<engine::GameObject>> RespectiveObjects;

    void CompareBeforeDisable(const ObjectsStateLink& next) const;
    void EnableObjects() const;
};

class PelkoObjectsStateController : public SceneSingleton<PelkoObjectsStateController> {
public:
    std::vector<ObjectsStateLink> AllLinks;
    // Index in AllLinks of the link shown, or -1.
    int CurrentLink = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateObjects(PelkoState state);

private:
    int m_listener = 0;
};

} // namespace Zanto::Pelko
