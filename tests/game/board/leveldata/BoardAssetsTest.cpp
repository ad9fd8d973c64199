/*
 * Checks the board's data files, both small fixture sets and the shipped assets, from loading a
 * single file up to judging a whole set of levels. Errors surface at three stages: loading rejects
 * a file that is wrong in itself, ValidateLevel rejects a level that does not fit the tuning
 * asset, and LevelCheck gathers the problems of all levels of a mode and is stricter than both.
 * The tests share process-wide asset roots, which the fixture points at a folder and puts back
 * afterwards. Expected messages are compared word for word, so rewording one in the game means
 * changing it here too.
 */
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprites.h"
#include "engine/storage/Assets.h"
#include "engine/testing/Harness.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelCheck.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "game/board/leveldata/LevelValidation.h"
#include "game/framework/gamemode/GameMode.h"
#include "game/level/ui/GoalElementUI.h"
#include "game/scenes/GamePictures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

using Zanto::Vantor::GameplaySettingSO;
using Zanto::Vantor::GoalType;
using Zanto::Vantor::LevelCheck;
using Zanto::Vantor::LevelDataSO;
using Zanto::Vantor::TileTypeRef;
using Zanto::Vantor::TileTypeSO;

namespace {

// Adjacent string literals are joined by the compiler, so the macro has to expand to a quoted
// literal.
const std::filesystem::path kGood = VANTOR_TEST_FIXTURES "/board/assets";
const std::filesystem::path kBroken = VANTOR_TEST_FIXTURES "/board/broken";

class BoardAssets : public ::testing::Test {
protected:
    // The clip root is read before a test can change it, because TearDown needs the earlier value.
    // Without the restore, later tests in the same process would look for sounds in a fixture
    // folder.
    void SetUp() override { m_clipRoot = engine::AudioClip::AssetRoot(); }
    void TearDown() override {
        engine::Assets::SetRoot({});
        engine::AudioClip::SetAssetRoot(m_clipRoot);
    }
    // The two roots move together because tile files name sound clips: with only the asset root
    // changed, a fixture tile would have its sounds looked up under the old folder.
    void Root(const std::filesystem::path& root) {
        engine::Assets::SetRoot(root);
        engine::AudioClip::SetAssetRoot(root);
    }

    engine::testing::Harness h;

private:
    std::filesystem::path m_clipRoot;
};

// The file, field and message of the error an action raises.
template <class F> std::string ErrorOf(F action) {
    // Only ConfigError is turned into text. Any other exception passes through and fails the test,
    // so it cannot be mistaken for an expected message. Success has a text of its own, which lets
    // a test also assert that nothing was raised.
    try {
        action();
    } catch (const engine::ConfigError& error) {
        return error.File() + " | " + error.Field() + " | " + error.Message();
    }
    return "(no error)";
}

} // namespace

TEST_F(BoardAssets, ALevelReadsEveryFieldAndKeepsTheDefaultsOfWhatItLeavesOut) {
    Root(kGood);
    const auto level = engine::Assets::Load<LevelDataSO>("Levels/Starts");
    EXPECT_FLOAT_EQ(level->cameraSize, 7.5f);
    EXPECT_EQ(level->gridForcedCenter, glm::vec3(0.5f, 1.0f, -0.25f));
    EXPECT_EQ(level->energyStartCount, 9);
    EXPECT_TRUE(level->isEnergyInfinite);
    EXPECT_FALSE(level->isEnergyBarHidden);
    EXPECT_EQ(level->movesPossibleAtStart, 2);
    EXPECT_EQ(level->cellSize, glm::vec2(1.1f, 0.9f));
    EXPECT_EQ(level->offset, glm::vec2(0.0f, 0.0f));
    // Sizes are asserted before the elements are read: ASSERT leaves the test at once, while
    // EXPECT would carry on and index past the end of a short list.
    ASSERT_EQ(level->goalList.size(), 1u);
    EXPECT_EQ(level->goalList[0].goalType, GoalType::IceBlocker);
    EXPECT_EQ(level->goalList[0].amount, 3);
    ASSERT_EQ(level->gridData.size(), 4u);
    EXPECT_EQ(level->gridData[3].name, "NODE:1|1");
    EXPECT_EQ(level->gridData[3].pieceType, nullptr);

    ASSERT_EQ(level->newGridData.size(), 4u);
    const auto& first = level->newGridData[0].pieceTypes;
    ASSERT_EQ(first.size(), 2u);
    // Kinds are shared objects: the same file gives the same kind everywhere.
    EXPECT_EQ(first[0], engine::Assets::Load<TileTypeSO>("Board/Tiles/C0"));
    // Cells are looked up by (x, y) here, not by their position in the list. The 2 x 2 board shows
    // the different contents a cell can have: a stack of two, a hole, a blocker and nothing at
    // all.
    EXPECT_TRUE(level->NodeByCoordinate({1, 0})->pieceTypes[0]->isHole);
    EXPECT_TRUE(level->NodeByCoordinate({0, 1})->pieceTypes[0]->isBlocker);
    EXPECT_TRUE(level->NodeByCoordinate({1, 1})->pieceTypes.empty());
    // The fields nothing reads are accepted quietly.
    EXPECT_FALSE(h.Logs().Contains("unknown field"));

    const auto plain = engine::Assets::Load<LevelDataSO>("Levels/NoPreset");
    EXPECT_EQ(plain->width, 2);
    EXPECT_EQ(plain->energyStartCount, 4);
    EXPECT_EQ(plain->offset, glm::vec2(0.05f, -0.07f));
    // The preset is there even when its probabilities are all 0, so it can be read without a null
    // check; the assert guards the two reads that follow.
    ASSERT_NE(plain->difficultyPreset, nullptr);
    EXPECT_EQ(plain->difficultyPreset->probabilitySpawnGoalColors, 0);
    EXPECT_EQ(plain->difficultyPreset->probabilitySpawnRockBlocker, 0);
    EXPECT_TRUE(plain->gridData.empty());
}

TEST_F(BoardAssets, TheShippedTuningAssetHasTheDefaultsTheTemplatesAndDistinctColours) {
    Root({});
    // Root has just given both the same argument; the clip root is now set to the folder the
    // assets actually resolve to, so that the sounds named by the shipped tiles are found.
    engine::AudioClip::SetAssetRoot(engine::Assets::Root());
    const auto settings = engine::Assets::Load<GameplaySettingSO>(Zanto::Vantor::kGameplaySettingPath);
    const GameplaySettingSO defaults;
    EXPECT_EQ(settings->stackLimit, defaults.stackLimit);
    // The economy makes a level losable: a purchase or a revive costs coins, a win pays more than a
    // loss, and the low-energy warning starts at a third of the maximum.
    EXPECT_GT(settings->buyEnergyCost, 0);
    EXPECT_GT(settings->reviveCost, 0);
    EXPECT_LT(settings->levelLoseCoinsReward, settings->levelWinCoinsReward);
    EXPECT_EQ(settings->lowLevelFeedback, settings->maxEnergyAllowed / 3);
    EXPECT_FLOAT_EQ(settings->onboardingButtonDelay, defaults.onboardingButtonDelay);
    EXPECT_EQ(settings->gravityPathType, engine::PathType::CatmullRom);
    EXPECT_EQ(settings->jumpTween, engine::Ease::Linear);
    EXPECT_EQ(settings->gridNodeTemplate, "HexCell");
    ASSERT_TRUE(settings->holePiece);
    EXPECT_EQ(settings->holePiece->templateName, "HoleTile");
    EXPECT_TRUE(settings->HoleType()->isHole);
    // The order is part of the contract: entry 0 is the rock and entry 1 the ice. Goals and the
    // level tests below pick blockers by index, so swapping the entries would swap their meaning.
    ASSERT_EQ(settings->blockers.size(), 2u);
    EXPECT_EQ(settings->blockers[0].templateName, "BlockerTile");
    EXPECT_EQ(settings->blockers[1].templateName, "IceBlockerTile");
    EXPECT_NE(settings->stackHaptic, nullptr);

    ASSERT_EQ(settings->pieces.size(), 6u);
    std::vector<float> lightness;
    for (const auto& piece : settings->pieces) {
        EXPECT_EQ(piece.templateName, "PieceTile");
        ASSERT_NE(piece.tileType->pieceMaterial, nullptr);
        EXPECT_NE(piece.tileType->selectAudio.audioClip, nullptr);
        const engine::Color c = piece.tileType->pieceMaterial->GetColor();
        // A colour goal shows a tile in that colour, as the colour's stacks look on the board.
        EXPECT_EQ(piece.tileType->goalIcon, Zanto::GamePictures::kGoalTile) << piece.tileType->typeName;
        EXPECT_EQ(Zanto::Vantor::GoalElementUI::PictureTint(piece.tileType.get()), c);
        // A weighted sum in which green counts most and blue least: pure green gives 0.7152, pure
        // red 0.2126 and pure blue only 0.0722. Two colours of very different hue can therefore
        // still come out too close.
        lightness.push_back(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b);
    }
    // A blocker's goal shows that blocker in its own colours: no two alike, none a tile or a currency's icon.
    std::set<std::string> blockerPictures;
    for (const auto& blocker : settings->blockers) {
        const std::string& icon = blocker.tileType->goalIcon;
        SCOPED_TRACE(blocker.tileType->typeName);
        EXPECT_TRUE(Zanto::GamePictures::IsPicture(icon) && engine::Sprites::Exists(icon)) << icon;
        EXPECT_NE(icon, Zanto::GamePictures::kGoalTile);
        EXPECT_NE(icon, Zanto::GamePictures::kCoin);
        // insert reports false in second when the picture is already in the set, which is how two
        // blockers sharing an icon are caught.
        EXPECT_TRUE(blockerPictures.insert(icon).second) << icon;
        EXPECT_EQ(Zanto::Vantor::GoalElementUI::PictureTint(blocker.tileType.get()), engine::Color::White());
    }
    EXPECT_EQ(settings->blockers[1].tileType->goalIcon, Zanto::GamePictures::kGoalIce);
    // Hue alone does not part colours for every player: each colour is clearly lighter than the next darker.
    std::sort(lightness.begin(), lightness.end());
    // After sorting, comparing neighbours is enough, since any other pair lies further apart.
    // Values of 0.30 and 0.37 fail, 0.30 and 0.39 pass. The numbers in the message are ranks from
    // dark to light, not positions in settings->pieces.
    for (std::size_t i = 1; i < lightness.size(); ++i)
        EXPECT_GT(lightness[i] - lightness[i - 1], 0.08f) << "colours " << i - 1 << " and " << i;
}

TEST_F(BoardAssets, EachBrokenFileNamesItsFileAndField) {
    Root(kBroken);
    struct Case {
        const char* path;
        std::string expected;
    };
    // The field is a full path into the file, with the index of the entry at fault. In
    // OutsideCell, a board 2 wide has columns 0 and 1, so x = 2 is the first one outside; in
    // ShortGrid, 2 x 2 cells need 4 entries and 3 are given. The level messages appear again in
    // the checker's test below, so a change to one usually touches both.
    const std::vector<Case> cases = {
        {"Levels/NoColours",
         "Levels/NoColours.json | maxColorCount | a level needs at least 1 colour, found 0"},
        {"Levels/ShortGrid",
         "Levels/ShortGrid.json | newGridData | holds 3 entries; a 2 x 2 board needs one per cell, 4"},
        {"Levels/DuplicateCell",
         "Levels/DuplicateCell.json | newGridData[2].gridCoordinates | a second entry for cell (1, 0)"},
        {"Levels/OutsideCell",
         "Levels/OutsideCell.json | newGridData[3].gridCoordinates | (2, 1) lies outside the 2 x 2 board"},
        {"Levels/UnknownGoalType",
         "Levels/UnknownGoalType.json | goalList[0].goalType | expected a value from 0 to 3, found 7"},
        {"Board/WeakBlocker",
         "Board/WeakBlocker.json | blockers[0].health | a blocker needs a health of at least 1, found 0"},
        {"Board/UnknownEase", "Board/UnknownEase.json | jumpTween | expected an ease (Linear, QuadraticIn, "
                              "QuadraticOut, QuadraticInOut, CubicIn, CubicOut, CubicInOut, QuaternaryIn, "
                              "QuaternaryOut, QuaternaryInOut, ExpoIn, ExpoOut, ExpoInOut, SineIn, SineOut, "
                              "SineInOut, ElasticOut, BounceIn, BounceOut or BounceInOut), found string "
                              "\"Wobbly\""},
        {"Board/UnknownPath", "Board/UnknownPath.json | gravityPathType | expected a path type (Linear, "
                              "CatmullRom or CubicBezier), found string \"Spline\""},
        {"Board/NoTemplateName", "Board/NoTemplateName.json | pieces[0].template | empty template name"},
        {"Board/Tiles/BadColour",
         "Board/Tiles/BadColour.json | pieceMaterial | expected a colour \"#RRGGBB\", found 'red'"},
        {"Board/Tiles/NotASound",
         "Board/Tiles/NotASound.json | jumpAudio.volumn | expected a number, found string \"loud\""},
        {"Board/Tiles/MissingSound", "Board/Tiles/MissingSound.json | selectAudio.audioClip | "
                                     "'sounds/none.wav' is not a readable WAV file"},
    };
    // LoadAny is not told a type, so one loop can cover levels, tuning assets and tiles alike.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { engine::Assets::LoadAny(c.path); }), c.expected);
}

TEST_F(BoardAssets, LevelsAreCheckedAgainstTheTuningAsset) {
    Root(kBroken);
    const auto settings = engine::Assets::Load<GameplaySettingSO>("Board/GameplaySetting");
    // Loading happens inside ErrorOf too, so a level that fails to load shows its loading error
    // here instead of ending the test with an exception.
    const auto check = [&](const char* path) {
        return ErrorOf([&] {
            const auto level = engine::Assets::Load<LevelDataSO>(path);
            Zanto::Vantor::ValidateLevel(*level, *settings, level->Path());
        });
    };
    EXPECT_EQ(
        check("Levels/TooManyColours"),
        "Levels/TooManyColours.json | maxColorCount | must lie between 1 and the tuning asset's 5 pieces, "
        "found 6");
    EXPECT_EQ(
        check("Levels/StrayKind"),
        "Levels/StrayKind.json | newGridData[3].pieceTypes[1] | the kind 'Board/Tiles/Stray.json' has no "
        "template in the tuning asset's pieces, blockers, bombs or holePiece");
    // The game plays a level with too many typed goals (with no typed goals); only the checker refuses it.
    EXPECT_EQ(check("Levels/OutOfCapacity"), "(no error)");

    // Blocker goals count the tuning asset's blockers: without them there is nothing to count.
    GameplaySettingSO noBlockers = *settings;
    // Keeps the rock and drops the ice. The rock goal still finds entry 0, so the error must name
    // goalList[1], the ice goal, which needs 2 entries and finds 1.
    noBlockers.blockers.resize(1);
    LevelDataSO level;
    // Within the 1 to 5 colours this tuning asset allows, so the colour check does not fail in
    // place of the goal check.
    level.maxColorCount = 2;
    level.goalList = {{GoalType::RockBlocker, 3}, {GoalType::IceBlocker, 3}};
    EXPECT_EQ(
        ErrorOf([&] { Zanto::Vantor::ValidateLevel(level, noBlockers, "Levels/Ice.json"); }),
        "Levels/Ice.json | goalList[1].goalType | an ice goal needs the tuning asset's blockers to hold 2 "
        "entries, found 1");
}

TEST_F(BoardAssets, TheCheckerReportsEveryBrokenLevelOfTheModeOnce) {
    const LevelCheck::Report report = LevelCheck::Run(kBroken);
    // Levels that fail to load are counted as well: nine levels, with one problem each.
    EXPECT_EQ(report.levelCount, 9);
    // Comparing vectors also fixes the order of the problems and rules out repeats. Two entries
    // are found by the checker alone: OutOfCapacity, which ValidateLevel lets through, and
    // Misspelt, whose unknown field is merely ignored on loading. The parts are joined by colons
    // here, not by the bars ErrorOf uses.
    EXPECT_EQ(
        report.problems,
        (std::vector<std::string>{
            "Levels/NoColours.json: maxColorCount: a level needs at least 1 colour, found 0",
            "Levels/TooManyColours.json: maxColorCount: must lie between 1 and the tuning asset's 5 pieces, "
            "found 6",
            "Levels/StrayKind.json: newGridData[3].pieceTypes[1]: the kind 'Board/Tiles/Stray.json' has no "
            "template in the tuning asset's pieces, blockers, bombs or holePiece",
            "Levels/ShortGrid.json: newGridData: holds 3 entries; a 2 x 2 board needs one per cell, 4",
            "Levels/DuplicateCell.json: newGridData[2].gridCoordinates: a second entry for cell (1, 0)",
            "Levels/OutsideCell.json: newGridData[3].gridCoordinates: (2, 1) lies outside the 2 x 2 board",
            "Levels/OutOfCapacity.json: goalList: Goals are out of capacity: 2 Specific goals need as many "
            "colours, the level has 1",
            "Levels/UnknownGoalType.json: goalList[0].goalType: expected a value from 0 to 3, found 7",
            "Levels/Misspelt.json: widht: unknown field, ignored",
        }));

    const LevelCheck::Report good = LevelCheck::Run(kGood);
    EXPECT_EQ(good.levelCount, 3);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(good.problems.empty()) << good.problems.front();
}

TEST_F(BoardAssets, TheShippedLevelsLoadThroughTheGameModeAndPassTheChecker) {
    // No call to Root in this test: it works on the shipped assets because TearDown has put the
    // roots back after the tests before it.
    const LevelCheck::Report report = LevelCheck::Run(engine::Assets::Root());
    EXPECT_GE(report.levelCount, 20);
    // ADD_FAILURE does not stop the test, so one run lists every problem.
    for (const std::string& problem : report.problems)
        ADD_FAILURE() << problem;

    const auto mode = engine::Assets::Load<Zanto::GameModes::GameMode>(LevelCheck::kGameModePath);
    ASSERT_GE(mode->levelsContainer->LevelCount(), 20);
    const auto settings = engine::Assets::Load<GameplaySettingSO>(Zanto::Vantor::kGameplaySettingPath);
    for (const auto& entry : mode->levelsContainer->gameLevels) {
        // The cast gives null for an entry that is not a LevelDataSO, and the assert stops before
        // it is dereferenced. levelAt below casts without such a check and leans on this loop
        // having passed.
        const auto level = std::dynamic_pointer_cast<const LevelDataSO>(entry.Get());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->newGridData.size(), static_cast<std::size_t>(level->width * level->height));
    }
    const auto levelAt = [&](int i) {
        return std::dynamic_pointer_cast<const LevelDataSO>(mode->levelsContainer->Level(i));
    };
    EXPECT_EQ(levelAt(0)->goalList[0].goalType, GoalType::Any);
    EXPECT_EQ(levelAt(1)->goalList[0].goalType, GoalType::Specific);
    const TileTypeRef hole = settings->HoleType();
    int holes = 0;
    // An empty cell has no first tile, so emptiness is tested before the read. Kinds are shared
    // objects, which makes comparing with == enough to recognise a hole.
    for (const auto& node : levelAt(2)->newGridData)
        holes += !node.pieceTypes.empty() && node.pieceTypes[0] == hole ? 1 : 0;
    EXPECT_GT(holes, 0);

    // The levels bring in one thing at a time: colour goals, then holes, rocks, ice and larger boards.
    // Each first appearance comes after the one before it.
    const TileTypeRef rock = settings->blockers.at(0).tileType;
    const TileTypeRef ice = settings->blockers.at(1).tileType;
    const int count = mode->levelsContainer->LevelCount();
    // Size is measured in cells, so a board of another shape with the same area, say 4 x 6 after 6
    // x 4, does not count as larger.
    const int firstCells = levelAt(0)->width * levelAt(0)->height;
    // Gives the index of the first level that passes the test, or count, one past the last index,
    // when none does.
    auto firstWhere = [&](auto&& test) {
        for (int i = 0; i < count; ++i)
            if (test(*levelAt(i))) return i;
        return count;
    };
    // Looks at the first tile of each cell only; a kind lying further up in a stack is not
    // noticed.
    auto holds = [](const LevelDataSO& level, const TileTypeRef& kind) {
        return std::any_of(level.newGridData.begin(), level.newGridData.end(), [&](const auto& node) {
            return !node.pieceTypes.empty() && node.pieceTypes[0] == kind;
        });
    };
    // In the order the levels must introduce them. A failure message numbers them from 0: colour
    // goals, holes, rocks, ice, larger boards.
    const std::vector<int> firsts = {
        firstWhere([](const LevelDataSO& l) {
            return std::any_of(l.goalList.begin(), l.goalList.end(), [](const Zanto::Vantor::GoalInfo& g) {
                return g.goalType == GoalType::Specific;
            });
        }),
        firstWhere([&](const LevelDataSO& l) { return holds(l, hole); }),
        firstWhere([&](const LevelDataSO& l) { return holds(l, rock); }),
        firstWhere([&](const LevelDataSO& l) { return holds(l, ice); }),
        firstWhere([&](const LevelDataSO& l) { return l.width * l.height > firstCells; }),
    };
    // Strictly increasing, so two novelties in the same level fail as well: first appearances at
    // 1, 2, 4, 6, 8 pass, while 1, 2, 2, 6, 8 do not.
    for (std::size_t i = 1; i < firsts.size(); ++i)
        EXPECT_LT(firsts[i - 1], firsts[i]) << "mechanic " << i << " comes too early";
    // Something that never appears has index count. As the list is strictly increasing, checking
    // that the last one lies below count proves that all of them were found.
    EXPECT_LT(firsts.back(), count);
    // The power-up bar is not offered before level 5.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(levelAt(i)->isPowerupHidden) << "level " << i + 1;
}

TEST_F(BoardAssets, TheCheckerProgramExitsWithTheVerdict) {
    // Two steps up from the game binary and down again: with the binary at build/app/game, the
    // tool is expected at build/tools/levelcheck/levelcheck. Moving either target in the build
    // makes this test skip, not fail.
    const std::filesystem::path tool =
        std::filesystem::path(VANTOR_BINARY).parent_path().parent_path() / "tools/levelcheck/levelcheck";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "levelcheck is not built at " << tool;
    const auto run = [&](const std::filesystem::path& folder) {
        const std::string command = tool.string() + " " + folder.string() + " >/dev/null 2>&1";
        // system returns a wait status, not the exit code. WEXITSTATUS means something only after
        // a normal exit, so other endings become -1, which matches none of the verdicts below.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Scripts can rely on three distinct codes: 0 for no problems, 1 for problems found, and 2 for
    // a folder that could not be checked, so a wrong path is not taken for broken levels.
    EXPECT_EQ(run(kGood), 0);
    EXPECT_EQ(run(kBroken), 1);
    EXPECT_EQ(run(kBroken / "missing"), 2);
}
