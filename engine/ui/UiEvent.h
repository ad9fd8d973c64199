#pragma once
// A multicast callback of UI components (a button's click, a field's submit). Listeners wired by the
// scene (persistent) and listeners added in code at run time are kept apart: RemoveAllListeners takes away
// only the run-time ones. Persistent listeners run first, each in the order it was added.

#include "engine/core/World.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) { return Add(m_runtime, std::move(fn)); }
    void RemoveListener(int id) {
        std::erase_if(m_runtime, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_runtime.clear(); }
    int AddPersistentListener(Listener fn) { return Add(m_persistent, std::move(fn)); }
    void RemovePersistentListener(int id) {
        std::erase_if(m_persistent, [id](const Entry& e) { return e.id == id; });
    }
    int ListenerCount() const { return static_cast<int>(m_runtime.size()); }
    int PersistentListenerCount() const { return static_cast<int>(m_persistent.size()); }

    // Calls every listener; one that throws is logged and the rest still run. Listeners added or removed
    // by a listener take effect from the next call.
    void Invoke(Args... args) {
        std::vector<Entry> all = m_persistent;
        all.insert(all.end(), m_runtime.begin(), m_runtime.end());
        for (auto& e : all)
            if (e.fn) World::Guarded("a UI event listener", nullptr, [&] { e.fn(args...); });
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    int Add(std::vector<Entry>& list, Listener fn) {
        const int id = m_nextId++;
        list.push_back(Entry{id, std::move(fn)});
        return id;
    }
    std::vector<Entry> m_persistent, m_runtime;
    int m_nextId = 1;
};

} // namespace engine
