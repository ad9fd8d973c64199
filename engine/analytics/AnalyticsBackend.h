#pragma once
// engine::AnalyticsBackend: where the publisher analytics calls end up on this platform. The game calls
// through its own facade; the facade forwards here. Callers rely on no result and nothing waits.

#include <string>

namespace engine {

class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;
    virtual void OnGameStarted(const std::string& levelName) = 0;
    virtual void OnGameFinished(bool levelComplete, float score, const std::string& levelName) = 0;
    virtual void TrackCustomEvent(const std::string& eventName) = 0;
};

} // namespace engine
