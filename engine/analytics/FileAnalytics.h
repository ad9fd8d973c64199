#pragma once
// engine::FileAnalytics: appends one JSON line per event to "analytics.jsonl" in the data folder:
//     {"event":"GameStarted","level":"3","time":"2024-05-01T09:30:12.345Z"}
//     {"event":"GameFinished","level":"3","complete":true,"score":0.0,"time":"..."}
//     {"event":"CustomEvent","name":"Bomb:Level_3","time":"..."}
// The file is looked up at every event, so it follows a change of data folder. A failed append is logged
// and the event dropped: analytics never stops the game.

#include "engine/analytics/AnalyticsBackend.h"

#include <filesystem>
#include <string_view>

namespace engine {

class FileAnalytics : public AnalyticsBackend {
public:
    // Empty: "analytics.jsonl" in the data folder at the time of each event.
    explicit FileAnalytics(std::filesystem::path file = {});

    void OnGameStarted(const std::string& levelName) override;
    void OnGameFinished(bool levelComplete, float score, const std::string& levelName) override;
    void TrackCustomEvent(const std::string& eventName) override;

    std::filesystem::path FilePath() const;

private:
    void Append(std::string_view line);

    std::filesystem::path m_file;
};

} // namespace engine
