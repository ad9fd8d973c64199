/*
 * Switches groups of scene objects as the home screen's state changes. Awake subscribes to the
 * state event and Start applies the stored state, so the first display does not depend on having
 * heard an event. UpdateObjects then hides what the old link does not share with the new one,
 * enables the new link's objects and remembers its index for the next change.
 */
#include "game/meta/petdisplay/PelkoObjectsStateController.h"

#include "game/framework/gamestate/AnimatedObject.h"

#include <algorithm>

namespace Zanto::Pelko {

void ObjectsStateLink::CompareBeforeDisable(const ObjectsStateLink& next) const {
    for (const engine::Ref<engine::GameObject>& object : RespectiveObjects) {
        engine::GameObject* go = object.Get();
        if (!go) continue;
        // Compares the objects themselves, so one listed in both links is neither closed nor
        // reopened.
        const bool kept =
            std::any_of(next.RespectiveObjects.begin(), next.RespectiveObjects.end(),
                        [go](const engine::Ref<engine::GameObject>& o) { return o.Get() == go; });
        if (kept) continue;
        if (auto* animated = go->GetComponent<AnimatedObject>())
            animated->Close();
        else
            go->SetActive(false);
    }
}

void ObjectsStateLink::EnableObjects() const {
    for (const engine::Ref<engine::GameObject>& object : RespectiveObjects) {
        engine::GameObject* go = object.Get();
        // Skipping objects already active keeps Open from replaying on those shared with the
        // previous link.
        if (!go || go->ActiveInHierarchy()) continue;
        go->SetActive(true);
        if (auto* animated = go->GetComponent<AnimatedObject>()) animated->Open();
    }
}

void PelkoObjectsStateController::Awake() {
    SceneSingleton::Awake();
    if (PelkoStateController* states = PelkoStateController::Instance.Get())
        m_listener = states->OnPelkoStateChange.Subscribe([this](PelkoState state) { UpdateObjects(state); });
}

void PelkoObjectsStateController::Start() {
    if (PelkoStateController* states = PelkoStateController::Instance.Get())
        UpdateObjects(states->CurrentState);
}

void PelkoObjectsStateController::OnDestroy() {
    if (PelkoStateController* states = PelkoStateController::Instance.Get(); states && m_listener != 0)
        states->OnPelkoStateChange.Unsubscribe(m_listener);
}

void PelkoObjectsStateController::UpdateObjects(PelkoState state) {
    for (int i = 0; i < static_cast<int>(AllLinks.size()); ++i) {
        const ObjectsStateLink& link = AllLinks[static_cast<size_t>(i)];
        if (link.TargetState != state) continue;
        // With CurrentLink at -1 there is nothing to hide yet. A state without a link leaves the
        // display and CurrentLink as they were.
        if (CurrentLink >= 0 && CurrentLink != i)
            AllLinks[static_cast<size_t>(CurrentLink)].CompareBeforeDisable(link);
        link.EnableObjects();
        CurrentLink = i;
    }
}

} // namespace Zanto::Pelko
