/*
 * Runs routines for callers that have no component of their own. Each Start form, by routine or by
 * name, ends in Build, which supplies a usable host, and then in the host's StartRoutine. The
 * named methods sit in a static table apart from the host, so they outlast it and work again with
 * the next one.
 */
#include "game/framework/awaits/StaticRoutineHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <map>
#include <utility>

namespace Zanto {
namespace {

// std::less<> lets find take a string_view without building a string first.
std::map<std::string, StaticRoutineHost::RoutineMethod, std::less<>>& Methods() {
    static std::map<std::string, StaticRoutineHost::RoutineMethod, std::less<>> methods;
    return methods;
}

// A host whose destroy has been asked for can start nothing more.
bool Usable(const StaticRoutineHost* host) {
    return host != nullptr && !host->IsDestroying();
}

} // namespace

StaticRoutineHost* StaticRoutineHost::Build() {
    if (Usable(m_instance.Get())) return m_instance.Get();
    // Adopting a host already in the scene avoids a second one. The one found may itself be on its
    // way out, which is why the result is checked again below.
    if (StaticRoutineHost* found = engine::FindObjectOfType<StaticRoutineHost>()) {
        m_instance = found;
    } else {
        engine::GameObject& object = engine::GameObject::Create("StaticRoutineHost");
        m_instance = &object.AddComponent<StaticRoutineHost>();
    }
    if (!Usable(m_instance.Get())) {
        engine::Log::Error("Build did not generate a replacement instance. Method Failed!");
        return nullptr;
    }
    return m_instance.Get();
}

engine::RoutineHandle StaticRoutineHost::Start(engine::Routine routine) {
    StaticRoutineHost* host = Build();
    if (!host) return {};
    return host->StartRoutine(std::move(routine));
}

engine::RoutineHandle StaticRoutineHost::Start(std::string_view methodName) {
    return StartByName(methodName, {});
}

engine::RoutineHandle StaticRoutineHost::Start(std::string_view methodName, std::any value) {
    return StartByName(methodName, value);
}

// `value` is only borrowed for this call, so a method must copy whatever its routine needs later.
engine::RoutineHandle StaticRoutineHost::StartByName(std::string_view methodName, const std::any& value) {
    auto& methods = Methods();
    auto it = methods.find(methodName);
    if (it == methods.end()) {
        engine::Log::Error("Coroutine '" + std::string(methodName) +
                           "' couldn't be started: StaticRoutineHost has no routine of that name.");
        return {};
    }
    engine::Routine routine;
    try {
        // std::any converts nothing: a method that casts to float fails when given the int 1. Only
        // a bad cast thrown during this call is caught; other exceptions reach the caller.
        routine = it->second(value);
    } catch (const std::bad_any_cast&) {
        engine::Log::Error("Coroutine '" + std::string(methodName) +
                           "' couldn't be started: its argument has the wrong type.");
        return {};
    }
    return Start(std::move(routine));
}

void StaticRoutineHost::Stop(const engine::RoutineHandle& routine) {
    // Uses m_instance rather than Build, so stopping never creates a host.
    if (StaticRoutineHost* host = m_instance.Get()) host->StopRoutine(routine);
}

engine::RoutineHandle StaticRoutineHost::Delay(float delay, std::function<void()> method) {
    return Start(DelayRoutine(delay, std::move(method)));
}

// Both parameters are taken by value because the routine goes on after its caller has returned.
engine::Routine StaticRoutineHost::DelayRoutine(float delay, std::function<void()> methodToCall) {
    co_await engine::WaitForSeconds{delay};
    if (methodToCall) methodToCall();
}

// The table keeps the method and all it captured until it is removed or replaced, so remove it
// before a captured object dies.
void StaticRoutineHost::AddRoutineMethod(std::string name, RoutineMethod method) {
    Methods().insert_or_assign(std::move(name), std::move(method));
}

void StaticRoutineHost::RemoveRoutineMethod(std::string_view name) {
    auto& methods = Methods();
    if (auto it = methods.find(name); it != methods.end()) methods.erase(it);
}

void StaticRoutineHost::OnApplicationQuit() {
    StopAllRoutines();
}

} // namespace Zanto
