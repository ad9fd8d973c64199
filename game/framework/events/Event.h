#pragma once
// A multicast callback: listeners run synchronously, in the order they subscribed. A listener that
// subscribes or unsubscribes while the event is being raised takes effect from the next raise on, and one
// removed during a raise is not called in it.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Zanto {

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // Listeners belong to one event; a copy would share them by accident.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Returns an id for Unsubscribe.
    int Subscribe(Listener listener) {
        const int id = m_nextId++;
        m_listeners->push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void Unsubscribe(int id) {
        std::erase_if(*m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { m_listeners->clear(); }

    bool HasListeners() const { return !m_listeners->empty(); }
    int ListenerCount() const { return static_cast<int>(m_listeners->size()); }

    void Invoke(Args... args) const {
        if (m_listeners->empty()) return;
        // Copies: a listener may change the list, or destroy the event's owner, while it runs.
        const auto live = m_listeners;
        const std::vector<Entry> snapshot = *live;
        for (const Entry& e : snapshot) {
            const bool stillThere =
                std::any_of(live->begin(), live->end(), [&](const Entry& live) { return live.id == e.id; });
            if (stillThere) (*e.listener)(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;
    };
    std::shared_ptr<std::vector<Entry>> m_listeners = std::make_shared<std::vector<Entry>>();
    int m_nextId = 1;
};

} // namespace Zanto
