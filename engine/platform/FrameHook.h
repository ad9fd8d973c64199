#pragma once
// Keeps one stage hook of an engine area installed in the current World. World::Reset (a test, a restart)
// drops every hook; Ensure() notices that (the hook's token died with the old World) and installs it again.

#include "engine/core/World.h"

#include <memory>

namespace engine {

class FrameHook {
public:
    using Fn = void (*)();
    // constexpr: hooks are file-scope statics, ready before any other static initialiser may use them.
    constexpr FrameHook(FrameStage stage, Fn fn) : m_stage(stage), m_fn(fn) {}

    // Installs the hook when the current World has none; returns true when it did (a fresh World).
    bool Ensure() {
        if (!m_token.expired()) return false;
        auto token = std::make_shared<char>(0);
        m_token = token;
        Fn fn = m_fn;
        m_id = World::Get().AddStageHook(m_stage, [token, fn] { fn(); });
        return true;
    }
    bool Installed() const { return !m_token.expired(); }
    void Remove() {
        if (Installed()) World::Get().RemoveStageHook(m_id);
        m_token.reset();
    }

private:
    FrameStage m_stage;
    Fn m_fn;
    std::weak_ptr<char> m_token;
    int m_id = 0;
};

} // namespace engine
