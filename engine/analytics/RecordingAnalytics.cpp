/*
 * Appends every event to one in-memory list in call order, so a caller can compare the whole
 * sequence or only the custom names.
 */
#include "engine/analytics/RecordingAnalytics.h"

namespace engine {

void RecordingAnalytics::OnGameStarted(const std::string& levelName) {
    // Fields without meaning for a kind get the struct's defaults, so expected events compare
    // equal with those fields left out.
    m_events.push_back({AnalyticsEvent::Kind::GameStarted, levelName, false, 0});
}

void RecordingAnalytics::OnGameFinished(bool levelComplete, float score, const std::string& levelName) {
    m_events.push_back({AnalyticsEvent::Kind::GameFinished, levelName, levelComplete, score});
}

void RecordingAnalytics::TrackCustomEvent(const std::string& eventName) {
    m_events.push_back({AnalyticsEvent::Kind::CustomEvent, eventName, false, 0});
}

std::vector<std::string> RecordingAnalytics::CustomEvents() const {
    std::vector<std::string> names;
    for (const auto& event : m_events)
        if (event.kind == AnalyticsEvent::Kind::CustomEvent) names.push_back(event.name);
    return names;
}

} // namespace engine
