/*
 * Holds one task in teste and drives it from key presses polled each frame, showing how a handle
 * is listened to, swapped and stopped.
 */
#include "game/framework/tween/TaskTest.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/framework/tween/Animate.h"
#include "game/framework/tween/TaskExtensions.h"

namespace Zanto {

void TaskTest::Start() {
    // Has no routine and is not started, so stopping it before any tween was made only sets its
    // flags.
    teste = Task::Create();
}

void TaskTest::Update() {
    engine::Transform& own = GetGameObject().GetTransform();
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) {
        teste = Animate::MoveY(own, 2.0f, 4.0f, Easing::Type::Linear);
        if (teste) {
            // Subscribing after the call misses no tick, as the first step waits for a fixed step.
            teste->OnTick.Subscribe([](float time) {
                if (time > 3.0f) engine::Log::Info("3 SECOND HAS PASSED");
            });
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Y)) {
        TaskExtensions::ResetAndStart(
            teste, Animate::Scale(own, glm::vec3(2.0f), 4.0f, Easing::Type::Linear, Mode::Time));
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::U) && teste) teste->Stop();
}

} // namespace Zanto
