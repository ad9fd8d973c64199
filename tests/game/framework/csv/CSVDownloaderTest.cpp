#include "game/framework/csv/CSVDownloader.h"

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using Zanto::CSVDownloader;

namespace {

struct FakeRequest : Zanto::CSVHttpRequest {
    bool done = false;
    bool ok = true;
    std::string body, error;
    bool* released = nullptr;
    ~FakeRequest() override {
        if (released) *released = true;
    }
    bool IsDone() const override { return done; }
    bool Succeeded() const override { return ok; }
    std::string Body() const override { return body; }
    std::string Error() const override { return error; }
};

struct FakeClient : Zanto::CSVHttpClient {
    std::vector<std::string> urls;
    FakeRequest* last = nullptr;
    bool released = false;
    std::unique_ptr<Zanto::CSVHttpRequest> Get(const std::string& url) override {
        urls.push_back(url);
        auto request = std::make_unique<FakeRequest>();
        request->released = &released;
        last = request.get();
        return request;
    }
};

class CSVDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSVDownloader::SetExportHost("sheets.test");
        CSVDownloader::SetHttpClient(client);
    }
    void TearDown() override {
        CSVDownloader::SetHttpClient(nullptr);
        CSVDownloader::SetExportHost("");
    }

    // Starts the download on a host object and records what it hands back.
    void Start(std::string sheet, int tab) {
        auto& host = engine::GameObject::Create("Downloader").AddComponent<engine::Behaviour>();
        host.StartRoutine(CSVDownloader::DownloadData(std::move(sheet), tab, [this](const auto& data) {
            ++calls;
            result = data;
        }));
    }

    engine::testing::Harness h;
    std::shared_ptr<FakeClient> client = std::make_shared<FakeClient>();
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
    EXPECT_EQ(CSVDownloader::PercentEncode("\xC3\xA9#"), "%C3%A9%23");
}

TEST_F(CSVDownloaderTest, WaitsAFrameThenPollsUntilTheBodyArrives) {
    Start("sheet", 3);
    EXPECT_TRUE(client->urls.empty()); // the request goes out one frame later
    h.Step();
    ASSERT_EQ(client->urls.size(), 1u);
    EXPECT_EQ(client->urls[0], "https://sheets.test/spreadsheets/d/sheet/export?format=csv&gid=3");
    EXPECT_TRUE(h.Logs().Contains("Starting Download..."));

    h.Step(3);
    EXPECT_EQ(calls, 0);
    client->last->body = "a,b\n1,2";
    client->last->done = true;
    h.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, "a,b\n1,2");
    EXPECT_TRUE(client->released);
}

TEST_F(CSVDownloaderTest, AFailedRequestLogsTheErrorAndHandsBackNone) {
    Start("sheet", 0);
    h.Step();
    client->last->ok = false;
    client->last->error = "HTTP/1.1 404 Not Found";
    client->last->done = true;
    h.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "...Download Error: HTTP/1.1 404 Not Found"));
}

TEST_F(CSVDownloaderTest, MissingConfigurationIsAnErrorNotASilentHang) {
    CSVDownloader::SetHttpClient(nullptr);
    Start("sheet", 0);
    h.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(h.Logs().Contains("...Download Error: no HTTP client is available"));

    CSVDownloader::SetHttpClient(client);
    CSVDownloader::SetExportHost("");
    Start("sheet", 0);
    h.Step();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(client->urls.empty());

    CSVDownloader::SetExportHost("sheets.test");
    Start("", 0);
    h.Step();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(client->urls.empty());
}
