/*
 * On a key press, starts one transform animation and hooks two separate log lines to its end.
 */
#include "game/framework/tween/TweenBasic.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/framework/tween/Animate.h"

namespace Zanto {

void TweenBasic::Update() {
    if (keyCode == engine::KeyCode::None || !engine::Input::GetKeyDown(keyCode)) return;
    auto callback = [] { engine::Log::Info("End Callback"); };
    // From the current transform, `from` is ignored and `duration` goes in with Mode::Speed;
    // otherwise both ends are given.
    std::shared_ptr<Task> task =
        fromCurrentTransform
            ? Animate::Transform(objectToAnimate, animationType, to, duration, easing, Mode::Speed, callback)
            : Animate::Transform(objectToAnimate, animationType, from, to, duration, easing, callback);
    // A null task is passed over, so only the completion event's log line is lost.
    if (task) task->OnComplete.Subscribe([] { engine::Log::Info("Completed Animation Event"); });
}

} // namespace Zanto
