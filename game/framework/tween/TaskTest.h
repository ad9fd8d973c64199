#pragma once
// A sample of the task handle on developer keys: T moves up (and logs each tick after three seconds), Y
// swaps in a scale-up, U stops whatever runs.

#include "engine/core/Component.h"
#include "game/framework/tween/Task.h"

#include <memory>

namespace Zanto {

class TaskTest : public engine::Behaviour {
public:
    std::shared_ptr<Task> teste;

    void Start() override;
    void Update() override;
};

} // namespace Zanto
