#pragma once
// Switches a list of scene objects on or off together, optionally after a delay and one after another.
// Calls may overlap: a second one while the first waits runs alongside it.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/framework/events/Event.h"

#include <vector>

class ObjectsGroupState : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> targetObjects;
    bool startEnabled = false;
    bool hasDelayEnable = false;
    float delayEnable = 0.0f;
    bool hasDelayDisable = false;
    float delayDisable = 0.0f;
    bool hasDelayBetweenObjects = false;
    float delayBetweenObjects = 0.0f;

    Zanto::Event<> OnStateChangeStarted;
    Zanto::Event<bool> OnStateChangeFinished;

    void Awake() override;

    // Fire and forget.
    engine::Task<> ChangeObjectsState(bool newState);
};
