/*
 * Applies one on/off state to a list of objects in order, as a coroutine that can pause before the
 * first object and after each one switched. The start event is raised after the opening delay, the
 * finish event once the list is done.
 */
#include "game/mechanics/helpers/ObjectsGroupState.h"

#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/debug/DebugsController.h"

void ObjectsGroupState::Awake() {
    for (const auto& target : targetObjects)
        if (engine::GameObject* object = target.Get()) object->SetActive(startEnabled);
}

engine::Task<> ObjectsGroupState::ChangeObjectsState(bool newState) {
    if (newState && hasDelayEnable) co_await Zanto::AwaitExtensions::Seconds(delayEnable);
    if (!newState && hasDelayDisable) co_await Zanto::AwaitExtensions::Seconds(delayDisable);
    OnStateChangeStarted.Invoke();
    // Goes by index and reads the size again on each pass, because the list may change while the
    // coroutine is suspended.
    for (size_t i = 0; i < targetObjects.size(); ++i) {
        engine::GameObject* object = targetObjects[i].Get();
        if (!object) {
            Zanto::DebugsController::Send(
                "There was a empty reference on TargetObjects array. Check if there is missing any objects.",
                Zanto::DebugType::Warning);
            continue;
        }
        object->SetActive(newState);
        // Also waits after the last object: three objects at 0.5 s each finish 1.5 s after the
        // start event. Empty entries skip the wait.
        if (hasDelayBetweenObjects) co_await Zanto::AwaitExtensions::Seconds(delayBetweenObjects);
    }
    OnStateChangeFinished.Invoke(newState);
}
