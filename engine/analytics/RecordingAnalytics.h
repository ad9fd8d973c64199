#pragma once
// engine::RecordingAnalytics: keeps every event in memory, for tests.

#include "engine/analytics/AnalyticsBackend.h"

#include <string>
#include <vector>

namespace engine {

struct AnalyticsEvent {
    enum class Kind { GameStarted, GameFinished, CustomEvent };
    Kind kind = Kind::CustomEvent;
    // The level name for the game events, the event name for a custom event.
    std::string name;
    bool complete = false;
    float score = 0;

    bool operator==(const AnalyticsEvent&) const = default;
};

class RecordingAnalytics : public AnalyticsBackend {
public:
    void OnGameStarted(const std::string& levelName) override;
    void OnGameFinished(bool levelComplete, float score, const std::string& levelName) override;
    void TrackCustomEvent(const std::string& eventName) override;

    const std::vector<AnalyticsEvent>& Events() const { return m_events; }
    // Names of the custom events, in order.
    std::vector<std::string> CustomEvents() const;
    void Clear() { m_events.clear(); }

private:
    std::vector<AnalyticsEvent> m_events;
};

} // namespace engine
