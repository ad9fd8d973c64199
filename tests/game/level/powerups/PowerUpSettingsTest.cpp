/*
 * Loads the gameplay tuning asset with different power-up tables and checks what the loader
 * accepts, refuses and reports. The shipped table is read in place. The altered ones are written
 * to a scratch asset root by RootWithPowerUps, which links the rest of the shipped assets beside
 * them. Assets has one root for the whole process, so a test that points it somewhere must put it
 * back before the next test runs.
 */
#include "engine/audio/AudioClip.h"
#include "engine/storage/Assets.h"
#include "engine/storage/ConfigError.h"
#include "engine/testing/Harness.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelCheck.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Zanto::Vantor {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(VANTOR_TEST_FIXTURES) / ".." / ".." / "assets";

// The shipped tuning asset with its power-up table replaced, beside the shipped assets it refers to.
fs::path RootWithPowerUps(const fs::path& folder, const nlohmann::json& powerUps) {
    // Creating a link over an existing name throws, so leftovers go first. remove_all deletes the
    // links themselves and does not follow them, so the shipped assets stay untouched.
    fs::remove_all(folder);
    // Board is a real folder here, not a link: the tuning file written below would otherwise land
    // in the shipped Board folder.
    fs::create_directories(folder / "Board");
    // Link targets are made absolute because a relative target is resolved from the folder that
    // holds the link, not from the working directory.
    for (const auto& entry : fs::directory_iterator(kAssets))
        if (entry.path().filename() != "Board")
            fs::create_directory_symlink(fs::absolute(entry.path()), folder / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(kAssets / "Board"))
        if (entry.path().filename() != "GameplaySetting.json") {
            const fs::path target = folder / "Board" / entry.path().filename();
            if (entry.is_directory())
                fs::create_directory_symlink(fs::absolute(entry.path()), target);
            else
                fs::create_symlink(fs::absolute(entry.path()), target);
        }
    std::ifstream in(kAssets / "Board" / "GameplaySetting.json");
    nlohmann::json asset = nlohmann::json::parse(in);
    asset["powerUps"] = powerUps;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the caller loads it.
    std::ofstream(folder / "Board" / "GameplaySetting.json") << asset.dump(4);
    return folder;
}

TEST(PowerUpSettings, TheShippedTableHasOneAffordableRowPerArmableKind) {
    engine::testing::Harness h;
    engine::Assets::SetRoot(kAssets);
    const auto settings = engine::Assets::Load<GameplaySettingSO>(kGameplaySettingPath);
    // Put back before the first check, since a failing ASSERT_NE leaves the test early and would
    // skip a later reset.
    engine::Assets::SetRoot({});
    EXPECT_EQ(settings->maxCardActiveAllowed, 4);
    int unlockedAtFive = 0;
    for (HelperType kind :
         {HelperType::BOMB, HelperType::PICKER, HelperType::STAR, HelperType::LINE, HelperType::HAMMER,
          HelperType::HORIZONTAL, HelperType::DIAGONAL_LEFT, HelperType::DIAGONAL_RIGHT, HelperType::CROSS}) {
        const HelperInfo* info = settings->GetPowerUpInfo(kind);
        ASSERT_NE(info, nullptr) << static_cast<int>(kind);
        EXPECT_GE(info->purhaseCost, 1);
        // The dearest row must cost less than a full bar: with a maximum of 6, a cost of 5 passes
        // and 6 fails.
        EXPECT_LE(info->purhaseCost, settings->maxEnergyAllowed - 1);
        EXPECT_FALSE(info->powerupModel.empty());
        if (info->unlockLevel <= 5) ++unlockedAtFive;
    }
    // Four of nine shown at random: with at most three locked, one shown button is always usable.
    EXPECT_GE(unlockedAtFive, 6);
    // A kind without a row gives null, so callers have to test the pointer.
    EXPECT_EQ(settings->GetPowerUpInfo(HelperType::SUPERBOMB), nullptr);
}

TEST(PowerUpSettings, ABrokenRowNamesTheFileAndTheField) {
    engine::testing::Harness h;
    const nlohmann::json good = {{"helperType", 4}, {"purhaseCost", 2}, {"unlockLevel", 1}};
    // Makes a one-row table from the good row with a single field replaced, or added where the
    // good row leaves it out, as with jumpDelay. The load then has one thing to complain about.
    auto with = [&](const char* field, nlohmann::json value) {
        nlohmann::json row = good;
        row[field] = std::move(value);
        return nlohmann::json::array({row});
    };
    const std::pair<nlohmann::json, std::string> cases[] = {
        {with("helperType", 42), "helperType"},
        {with("purhaseCost", -1), "purhaseCost"},
        {with("unlockLevel", -3), "unlockLevel"},
        {with("jumpDelay", -0.1), "jumpDelay"},
        {with("actionAnimDelay", -1), "actionAnimDelay"},
        {with("powerupModel", "NoSuchModel"), "powerupModel"},
    };
    int i = 0;
    for (const auto& [rows, field] : cases) {
        const fs::path root = RootWithPowerUps(h.DataFolder() / ("case" + std::to_string(i++)), rows);
        engine::Assets::SetRoot(root);
        try {
            engine::Assets::Load<GameplaySettingSO>(kGameplaySettingPath);
            // ADD_FAILURE does not end the test, so the remaining cases still run and the root is
            // still reset after the loop.
            ADD_FAILURE() << "no error for " << rows.dump();
        } catch (const engine::ConfigError& error) {
            EXPECT_NE(error.File().find("GameplaySetting.json"), std::string::npos) << error.what();
            // Searched as parts because the field is a path with a row index, in the form
            // powerUps[0].helperType.
            EXPECT_NE(error.Field().find(field), std::string::npos) << error.what();
            EXPECT_NE(error.Field().find("powerUps"), std::string::npos) << error.what();
        }
    }
    engine::Assets::SetRoot({});
}

// A kind listed twice is a designer's slip: the asset loads, the first row is the one read, and both the
// load and the level checker say which row was ignored.
TEST(PowerUpSettings, ASecondRowOfAKindIsIgnoredWithAWarningAndTheFirstOneHolds) {
    engine::testing::Harness h;
    const nlohmann::json first = {{"helperType", 4}, {"purhaseCost", 2}, {"unlockLevel", 1}};
    const nlohmann::json second = {{"helperType", 4}, {"purhaseCost", 5}, {"unlockLevel", 9}};
    const fs::path root = RootWithPowerUps(h.DataFolder() / "twice", nlohmann::json::array({first, second}));
    // Row indexes count from zero, so [1] is the second row.
    const std::string warning =
        "GameplaySetting.json: powerUps[1].helperType: a second row for power-up kind 4";

    // The roots go back however the test ends: the tests after it read the shipped assets.
    struct Roots {
        // Read when roots is constructed, which is before the checker runs, so the destructor has
        // the earlier value to restore.
        fs::path clips = engine::AudioClip::AssetRoot();
        ~Roots() {
            engine::AudioClip::SetAssetRoot(clips);
            engine::Assets::SetRoot({});
        }
    } roots;
    engine::Assets::SetRoot(root);
    const auto settings = engine::Assets::Load<GameplaySettingSO>(kGameplaySettingPath);
    const HelperInfo* info = settings->GetPowerUpInfo(HelperType::HAMMER);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->purhaseCost, 2);
    EXPECT_EQ(info->unlockLevel, 1);
    // The ignored row is dropped from the loaded list, not merely passed over by the lookup.
    EXPECT_EQ(settings->powerUps.size(), 1u);
    EXPECT_TRUE(h.Logs().Contains(warning));

    const LevelCheck::Report report = LevelCheck::Run(root);
    // The message is evaluated when the check fails, and then the list has a front element.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    // Exactly one, so the linked shipped assets must not add a warning of their own. It also
    // guards the index below.
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_NE(report.warnings[0].find(warning), std::string::npos) << report.warnings[0];
}

} // namespace
} // namespace Zanto::Vantor
