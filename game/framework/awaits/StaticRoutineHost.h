#pragma once
// One shared object per scene that runs frame-stepped routines for plain objects (TimeManager,
// MethodSequence, the tween tasks). It is made on first use and is not kept across scene loads: a scene
// load ends it and every routine on it, and the next use makes a fresh one.

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace Zanto {

class StaticRoutineHost : public engine::Behaviour {
public:
    // A routine method started by name; `value` is empty for the one-argument form of Start.
    using RoutineMethod = std::function<engine::Routine(const std::any& value)>;

    // The host in use. A destroyed host reads as none.
    static inline engine::Ref<StaticRoutineHost> m_instance;

    // The host in use, found in the loaded scenes or made on demand; none (logged) when none could be made.
    static StaticRoutineHost* Build();

    using engine::Behaviour::Start;
    // Starts `routine` on the host; an empty handle when there is no host.
    static engine::RoutineHandle Start(engine::Routine routine);
    // Starts the host's routine method of that name (see AddRoutineMethod), with one argument in the
    // second form. An unknown name or an argument of the wrong type logs an error and starts nothing.
    static engine::RoutineHandle Start(std::string_view methodName);
    static engine::RoutineHandle Start(std::string_view methodName, std::any value);
    static void Stop(const engine::RoutineHandle& routine);

    // Start(DelayRoutine(delay, method)).
    static engine::RoutineHandle Delay(float delay, std::function<void()> method);
    // Waits `delay` seconds of scaled time, then calls `methodToCall` when it is set.
    static engine::Routine DelayRoutine(float delay, std::function<void()> methodToCall);

    // The table behind start-by-name. Adding a name again replaces its method.
    static void AddRoutineMethod(std::string name, RoutineMethod method);
    static void RemoveRoutineMethod(std::string_view name);

    void OnApplicationQuit() override;

private:
    static engine::RoutineHandle StartByName(std::string_view methodName, const std::any& value);
};

} // namespace Zanto
