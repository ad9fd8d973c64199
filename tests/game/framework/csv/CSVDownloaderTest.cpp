/*
 * Checks the download of a sheet as CSV text without touching the network. A fake HTTP backend
 * answers for one known address, and a routine on a host object sends the request and hands the
 * outcome to a callback. Stepping the harness moves both the routine and the HTTP frame hook
 * forward. Success gives the body; failures give an empty optional and an error in the log, and
 * the callback runs in either case.
 */
#include "game/framework/csv/CSVDownloader.h"

#include "engine/core/GameObject.h"
#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using Zanto::CSVDownloader;

namespace {

// This must match what ExportUrl builds for sheet "sheet" and tab 3 on the test host, because the
// fake's answers are registered under the full address.
const std::string kUrl = "https://sheets.test/spreadsheets/d/sheet/export?format=csv&gid=3";

class CSVDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSVDownloader::SetExportHost("sheets.test");
        auto backend = std::make_unique<engine::FakeHttp>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The HTTP
        // layer owns the fake from then on.
        fake = backend.get();
        engine::Http::SetBackend(std::move(backend));
        engine::Http::InstallFrameHook();
    }
    void TearDown() override {
        engine::Http::Shutdown();
        CSVDownloader::SetExportHost("");
    }

    // Starts the download on a host object and records what it hands back.
    void Start(std::string sheet, int tab) {
        auto& host = engine::GameObject::Create("Downloader").AddComponent<engine::Behaviour>();
        host.StartRoutine(CSVDownloader::DownloadData(std::move(sheet), tab, [this](const auto& data) {
            // The count is needed beside the result: an empty result alone would look the same as
            // a callback that was never made.
            ++calls;
            result = data;
        }));
    }

    engine::testing::Harness h;
    engine::FakeHttp* fake = nullptr;
    int calls = 0;
    std::optional<std::string> result;
};

} // namespace

TEST_F(CSVDownloaderTest, ExportUrlPercentEncodesBothIds) {
    EXPECT_EQ(CSVDownloader::ExportUrl("1AbC-d_e.f~", 42),
              "https://sheets.test/spreadsheets/d/1AbC-d_e.f~/export?format=csv&gid=42");
    // A designer field cannot reach into the path or the query.
    EXPECT_EQ(CSVDownloader::ExportUrl("x/../y?gid=1&a b", -7),
              "https://sheets.test/spreadsheets/d/x%2F..%2Fy%3Fgid%3D1%26a%20b/export?format=csv&gid=-7");
    // Encoding works on bytes, not characters, so a two-byte UTF-8 letter becomes two escapes.
    EXPECT_EQ(CSVDownloader::PercentEncode("\xC3\xA9#"), "%C3%A9%23");
}

TEST_F(CSVDownloaderTest, WaitsAFrameThenPollsUntilTheBodyArrives) {
    fake->Respond(kUrl, 200, "a,b\n1,2", 3);
    Start("sheet", 3);
    EXPECT_TRUE(fake->Requested().empty()); // the request goes out one frame later
    h.Step();
    ASSERT_EQ(fake->Requested(), std::vector<std::string>{kUrl});
    EXPECT_TRUE(h.Logs().Contains("Starting Download..."));
    h.Step();
    EXPECT_EQ(calls, 0);
    h.Step(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, "a,b\n1,2");
}

TEST_F(CSVDownloaderTest, AFailedRequestLogsTheErrorAndHandsBackNone) {
    struct Case {
        bool protocol;
        const char* logged;
    };
    for (const Case& c :
         {Case{true, "...Download Error: HTTP 404"}, Case{false, "...Download Error: name not found"}}) {
        calls = 0;
        if (c.protocol)
            fake->Respond(kUrl, 404, "<html>not here</html>");
        else
            fake->Fail(kUrl, engine::HttpResult::ConnectionError, "name not found");
        Start("sheet", 3);
        h.Step(4);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(result.has_value());
        EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, c.logged));
    }
}

TEST_F(CSVDownloaderTest, MissingConfigurationIsAnErrorNotASilentHang) {
    // The host set up by the fixture is cleared to reach the configuration error. The second half
    // restores it and leaves the sheet id empty instead; neither attempt may send a request.
    CSVDownloader::SetExportHost("");
    Start("sheet", 0);
    h.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(h.Logs().Contains("...Download Error: no spreadsheet export host is configured"));

    CSVDownloader::SetExportHost("sheets.test");
    Start("", 0);
    h.Step();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(fake->Requested().empty());
}
