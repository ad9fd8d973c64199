/*
 * Sends game events to an analytics backend and checks what comes out. The file backend appends
 * one JSON object per line to analytics.jsonl in the persistent data folder, and the tests read
 * that file back through Lines. TempFolder is opened first in each test, because it redirects the
 * data folder that a default-built FileAnalytics writes to. The last test swaps in a recorder
 * through the Analytics entry point, then clears it.
 */
#include "engine/analytics/Analytics.h"
#include "engine/analytics/FileAnalytics.h"
#include "engine/analytics/RecordingAnalytics.h"

#include "engine/log/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>

using engine::Analytics;
using engine::AnalyticsEvent;
using engine::OrderedJson;
using testsupport::TempFolder;

namespace {

std::vector<OrderedJson> Lines(const std::filesystem::path& file) {
    std::vector<OrderedJson> lines;
    std::ifstream in(file);
    // A missing file yields an empty list, while a line that is not valid JSON makes parse throw
    // and so fails the test.
    for (std::string line; std::getline(in, line);)
        lines.push_back(OrderedJson::parse(line));
    return lines;
}

} // namespace

TEST(FileAnalytics, AppendsOneJsonLinePerEvent) {
    TempFolder temp;
    // A line already in the file shows that the backend appends and does not truncate.
    ASSERT_TRUE(engine::PersistentData::WriteAllText(temp / "analytics.jsonl", "{\"event\":\"Earlier\"}\n"));

    engine::FileAnalytics analytics;
    analytics.OnGameStarted("3");
    analytics.OnGameFinished(true, 0, "3");
    analytics.TrackCustomEvent("Bomb:Level_3");
    engine::FileAnalytics().OnGameFinished(false, 1.5f, "4");

    const auto lines = Lines(temp / "analytics.jsonl");
    // Five lines: the one written by hand, three from the first object and one from a second
    // object that continues the same file.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["event"], "Earlier");
    EXPECT_EQ(lines[1]["event"], "GameStarted");
    EXPECT_EQ(lines[1]["level"], "3");
    EXPECT_EQ(lines[2]["event"], "GameFinished");
    EXPECT_EQ(lines[2]["complete"], true);
    EXPECT_EQ(lines[2]["score"], 0.0);
    EXPECT_EQ(lines[3]["event"], "CustomEvent");
    EXPECT_EQ(lines[3]["name"], "Bomb:Level_3");
    EXPECT_EQ(lines[4]["complete"], false);
    // 1.5 has an exact binary form, so the float survives the trip through JSON and compares
    // equal.
    EXPECT_EQ(lines[4]["score"], 1.5);

    const std::regex utc(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
    // Starts at 1 because the handwritten line has no time field.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[i]["time"].get<std::string>(), utc)) << lines[i].dump();
}

TEST(FileAnalytics, CreatesTheDataFolderAndSurvivesAnUnwritableFile) {
    TempFolder temp;
    engine::PersistentData::SetDataFolder(temp / "fresh" / "vantor");
    engine::FileAnalytics analytics;
    analytics.TrackCustomEvent("Revive:Level_1");
    EXPECT_EQ(Lines(temp / "fresh" / "vantor" / "analytics.jsonl").size(), 1u);

    // A folder takes the file's name, so opening it for writing must fail; the event is lost with
    // an error in the log.
    std::filesystem::create_directories(temp / "blocked" / "analytics.jsonl");
    engine::LogCapture capture;
    engine::FileAnalytics(temp / "blocked" / "analytics.jsonl").TrackCustomEvent("x");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Analytics"));
}

TEST(Analytics, BackendCanBeSwappedForARecorder) {
    TempFolder temp;
    auto& recorder = Analytics::Install<engine::RecordingAnalytics>();
    Analytics::Get().OnGameStarted("1");
    Analytics::Get().TrackCustomEvent("Hammer:Level_1");
    Analytics::Get().OnGameFinished(false, 0, "1");
    EXPECT_EQ(recorder.Events(),
              (std::vector<AnalyticsEvent>{{AnalyticsEvent::Kind::GameStarted, "1", false, 0},
                                           {AnalyticsEvent::Kind::CustomEvent, "Hammer:Level_1", false, 0},
                                           {AnalyticsEvent::Kind::GameFinished, "1", false, 0}}));
    EXPECT_EQ(recorder.CustomEvents(), std::vector<std::string>{"Hammer:Level_1"});
    EXPECT_FALSE(engine::PersistentData::Exists(temp / "analytics.jsonl"));

    // With a null backend, Get falls back to a file backend.
    Analytics::SetBackend(nullptr);
    EXPECT_NE(dynamic_cast<engine::FileAnalytics*>(&Analytics::Get()), nullptr);
}
