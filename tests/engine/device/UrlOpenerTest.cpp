/*
 * Follows an address from Device::OpenURL through its checks to the launcher. The fixture swaps
 * the launcher for one that records the argument vector and starts nothing, so a test can see both
 * what was passed on and what was held back. Refusals are told apart by the reason in the log. The
 * last test calls the real Spawn directly.
 */
#include "engine/device/UrlOpener.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        // The function holds this fixture's pointer, so it must not be called after the fixture is
        // gone; each SetUp installs a new one.
        UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        Device::Reset();
        Log::SetEchoToStderr(true);
    }
    std::vector<std::vector<std::string>> launched;
    LogCapture logs;
};

TEST_F(UrlOpenerTest, RefusesAnythingButPlainWebAddresses) {
    struct Case {
        std::string url;
        const char* reason;
    };
    // Where an address breaks two rules, the expected reason shows which one is reported: the
    // newline case also contains spaces. The explicit length 21 keeps the zero byte, which follows
    // 20 ordinary characters; a plain literal would end before it.
    const Case cases[] = {
        {"javascript:alert(1)", "only http and https"},
        {"file:///etc/passwd", "only http and https"},
        {"ftp://example.com/", "only http and https"},
        {"example.com", "only http and https"},
        {"https://example.com/\nrm -rf ~", "control characters"},
        {std::string("https://example.com/\0x", 21), "control characters"},
        {"https://example.com/a b", "spaces"},
        {"-https://example.com", "starts with '-'"},
        {"--help", "starts with '-'"},
        {"", "empty"},
        {"https:", "no host"},
        {"https://", "no host"},
        {"http:/example.com", "no host"},
        {"https:///etc/passwd", "no host"},
        {"https://" + std::string(3000, 'a'), "longer than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 40));
        // Otherwise a reason logged for an earlier case could satisfy this one.
        logs.Clear();
        EXPECT_FALSE(Device::OpenURL(c.url));
        EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Refused to open"));
        EXPECT_TRUE(logs.Contains(c.reason));
    }
    EXPECT_TRUE(launched.empty());
    EXPECT_FALSE(logs.Contains("\n")) << "control characters are escaped in the log line";
}

TEST_F(UrlOpenerTest, ValidAddressReachesTheLauncherAsOneArgument) {
    // Shell syntax means nothing here: the address is one argument of an argument vector.
    const std::string urls[] = {"https://example.com/feedback?a=1&b=2;c=$(touch${IFS}x)`id`|cat",
                                "HTTP://Example.com", "https://例え.jp/ページ"};
    for (const std::string& url : urls)
        EXPECT_TRUE(Device::OpenURL(url)) << url;
    // Stops the test here if a launch is missing, since the lines below index into the list.
    ASSERT_EQ(launched.size(), 3u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", urls[0]}));
    // The upper-case scheme is accepted and the address is handed on unchanged, not rewritten in
    // lower case.
    EXPECT_EQ(launched[1][1], urls[1]);
}

TEST_F(UrlOpenerTest, LauncherFailureIsReported) {
    UrlOpener::SetLauncher([](const std::vector<std::string>&) { return false; });
    // The address itself is valid, so the failure can come only from the launcher.
    EXPECT_FALSE(Device::OpenURL("https://example.com"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "did not start"));
}

// The real launcher, exercised with harmless programs rather than a browser.
TEST_F(UrlOpenerTest, SpawnStartsProgramsFromAnArgumentVector) {
    // The program named true ignores its arguments and succeeds.
    EXPECT_TRUE(UrlOpener::Spawn({"true", "https://example.com/;false"}));
    EXPECT_FALSE(UrlOpener::Spawn({"vantor-no-such-program-here"}));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Could not start vantor-no-such-program-here"));
    // With no program name there is nothing to start, so the answer is false.
    EXPECT_FALSE(UrlOpener::Spawn({}));
}

} // namespace
