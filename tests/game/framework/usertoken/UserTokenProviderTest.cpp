/*
 * Checks how the provider makes a user token, writes it to a JSON file in the data folder and
 * reads it back on a later run. Adding the component is enough to load or create the token, so the
 * tests read it right after Wake without stepping a frame. The clock is pinned because the token
 * ends in the date.
 */
#include "game/framework/usertoken/UserTokenProvider.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/device/Clock.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"

#include <chrono>
#include <gtest/gtest.h>
#include <regex>
#include <string>

using Zanto::UserTokenProvider;

namespace {

class UserTokenProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        engine::Clock::SetFixed(engine::Clock::FromUtc({2024, 2, 1, 23, 59, 0, 0}), std::chrono::minutes(0));
    }
    void TearDown() override { engine::Clock::UseSystemClock(); }

    UserTokenProvider& Wake() {
        return engine::GameObject::Create("UserTokenProvider").AddComponent<UserTokenProvider>();
    }
    std::string File() const {
        // A missing file reads as an empty string, so a comparison fails with a readable message.
        return engine::PersistentData::ReadAllText(h.DataFolder() / "Token/UserToken.json").value_or("");
    }

    // As a member it is built before SetUp runs, so the clock fixed there stays in force.
    engine::testing::Harness h;
};

TEST_F(UserTokenProviderTest, AFirstRunMakesAndWritesTheTokenALaterRunReadsItBack) {
    const std::string path = (h.DataFolder() / "Token/UserToken.json").generic_string();
    auto& provider = Wake();
    const std::string token = provider.GetUserToken();
    // Month and day are not padded: 1 February 2024 gives 2024, 2 and 1, so 202421.
    EXPECT_TRUE(std::regex_match(token, std::regex("[A-Za-z0-9]{15}_202421"))) << token;
    EXPECT_EQ(provider.tokenLength, 15);
    EXPECT_EQ(File(), R"({"_userToken":")" + token + R"("})");
    EXPECT_TRUE(h.Logs().Contains("Saved UserTokenData at path: " + path));

    // Stands in for a restart: the world is emptied while the file stays. The date then moves on,
    // so a newly made token would end differently and could not pass for the stored one.
    engine::World::Reset();
    engine::Clock::SetFixed(engine::Clock::FromUtc({2024, 12, 31, 8, 0, 0, 0}), std::chrono::minutes(0));
    auto& again = Wake();
    EXPECT_EQ(again.GetUserToken(), token);
    EXPECT_EQ(File(), R"({"_userToken":")" + token + R"("})");
    EXPECT_TRUE(h.Logs().Contains("Loaded UsertokenData at path: " + path));
    EXPECT_TRUE(std::regex_match(again.GenerateToken(), std::regex("[A-Za-z0-9]{15}_20241231")));
}

TEST_F(UserTokenProviderTest, AFileWithoutATokenIsKeptAsideAndANewTokenWritten) {
    // In turn: JSON cut off in the middle, a number instead of a string, an empty token, and no
    // token key.
    for (const char* bad : {R"({"_userToken":)", R"({"_userToken":42})", R"({"_userToken":""})", "{}"}) {
        engine::testing::Harness fresh; // a fresh harness starts on the system clock: fix it again
        engine::Clock::SetFixed(engine::Clock::FromUtc({2024, 2, 1, 23, 59, 0, 0}), std::chrono::minutes(0));
        const auto file = fresh.DataFolder() / "Token/UserToken.json";
        ASSERT_TRUE(engine::PersistentData::WriteAllText(file, bad));
        auto& provider = Wake();
        // 15 letters or digits plus the 7 characters of "_202421".
        EXPECT_EQ(provider.GetUserToken().size(), 15u + 7u) << bad;
        EXPECT_EQ(engine::PersistentData::ReadAllText(file).value_or(""),
                  R"({"_userToken":")" + provider.GetUserToken() + R"("})");
        EXPECT_EQ(engine::PersistentData::ReadAllText(file.string() + ".corrupt").value_or(""), bad);
    }
}

TEST_F(UserTokenProviderTest, TokensMadeInTheSameMillisecondDiffer) {
    auto& provider = Wake();
    // The clock stands still, so the difference has to come from the part before the date.
    EXPECT_NE(provider.GenerateToken(), provider.GenerateToken());
}

} // namespace
