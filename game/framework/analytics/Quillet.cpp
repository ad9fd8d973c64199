/*
 * Forwards each event to the current analytics backend through Send, which turns a thrown standard
 * exception into a logged warning.
 */
#include "game/framework/analytics/Quillet.h"

#include "engine/analytics/Analytics.h"
#include "engine/log/Log.h"

#include <exception>

namespace {

// Analytics must never break the level flow that reports to it.
template <class Fn> void Send(const char* what, Fn fn) {
    try {
        // Get is called inside the try, so a failure to obtain the backend is handled like a
        // failed event.
        fn(engine::Analytics::Get());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Analytics event ") + what + " dropped: " + e.what());
    }
}

} // namespace

void Quillet::OnGameStarted(const std::string& levelName) {
    // Capturing by reference relies on Send running the function before it returns.
    Send("OnGameStarted", [&](engine::AnalyticsBackend& backend) { backend.OnGameStarted(levelName); });
}

void Quillet::OnGameFinished(bool levelComplete, float score, const std::string& levelName) {
    Send("OnGameFinished",
         [&](engine::AnalyticsBackend& backend) { backend.OnGameFinished(levelComplete, score, levelName); });
}

void Quillet::TrackCustomEvent(const std::string& eventName) {
    Send("TrackCustomEvent", [&](engine::AnalyticsBackend& backend) { backend.TrackCustomEvent(eventName); });
}
