#pragma once
// The facade of the publisher's analytics service. What passes is fixed; the caller relies on no result
// and nothing waits for it. The platform backend (engine::Analytics) decides where the events go.

#include <string>

class Quillet {
public:
    Quillet() = delete;

    // The level has started; `levelName` is the shown level number as decimal text.
    static void OnGameStarted(const std::string& levelName);
    // The level has ended, won or lost; the game always passes a score of 0.
    static void OnGameFinished(bool levelComplete, float score, const std::string& levelName);
    static void TrackCustomEvent(const std::string& eventName);
};
