// The mechanics' designer files: the shipped ones load into the mode's settings container, and broken ones
// are refused naming the file and the field.

#include "engine/core/Templates.h"
#include "engine/storage/Assets.h"
#include "engine/storage/ConfigError.h"
#include "engine/testing/Harness.h"
#include "game/framework/settings/SettingsContainer.h"
#include "game/mechanics/grid/GridAnimationSettings.h"
#include "game/mechanics/grid/GridElementsSpawnerSettings.h"
#include "game/mechanics/grid/GridGeneratorSettings.h"
#include "game/mechanics/match/MatchData.h"
#include "game/mechanics/match/MatchElementsSettings.h"
#include "game/mechanics/match/MatchTraySettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace mechanics_settings_test {

using namespace Zanto;

TEST(MechanicsSettingsTest, TheShippedSettingsJoinTheModesContainer) {
    engine::testing::Harness h;
    // The asset root is static, so it is set here rather than taken as another test left it.
    engine::Assets::SetRoot({});
    auto container = engine::Assets::Load<SettingsContainer>("GameModes/VantorSettings");
    // Settings are found by their type, and a missing type gives null. The check for null comes
    // first because the fields are read right after it.
    auto grid = container->GetSettings<Grid::GridGeneratorSettings>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->width, 6);
    EXPECT_EQ(grid->height, 8);
    ASSERT_NE(grid->targetFormation, nullptr);
    // The 6 by 8 grid is not a full rectangle: its formation rules out the cell at (0, 0), which
    // also shows that the formation was resolved and read.
    EXPECT_FALSE(grid->targetFormation->IsValidByID({0, 0}));
    EXPECT_NE(container->GetSettings<Grid::GridAnimationSettings>(), nullptr);
    auto tray = container->GetSettings<Match::MatchTraySettings>();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->TraySize, 7);
    EXPECT_NE(container->GetSettings<Match::MatchElementsSettings>(), nullptr);

    auto purple = engine::Assets::Load<Match::MatchData>("Mechanics/Match/Kinds/Purple");
    auto orange = engine::Assets::Load<Match::MatchData>("Mechanics/Match/Kinds/Orange");
    // A kind matches itself but not another colour, so the links between the shipped kinds hold no
    // accidental pair.
    EXPECT_TRUE(purple->CanMatch(*purple));
    EXPECT_FALSE(purple->CanMatch(*orange));
}

// Gives each test its own asset folder, so that broken files can be written without touching the
// shipped ones.
class BrokenMechanicsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() / ("vantor_mech_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        // A template that does nothing but exists. The cases name it wherever a template is
        // needed, so that this field is not the one refused.
        engine::Templates::Register("BrokenTestTemplate", [](engine::GameObject&) {});
        Write("Kind.json", R"({ "type": "GridElementData", "debugColor": "#FF0000" })");
        engine::Assets::SetRoot(root);
    }
    void TearDown() override {
        // The root is moved away before the folder is deleted, so it does not go on pointing at
        // files that are gone.
        engine::Assets::SetRoot({});
        std::filesystem::remove_all(root);
    }
    // The stream is a temporary, so the file is written and closed when the statement ends and can
    // be loaded on the next line.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    engine::testing::Harness h;
    std::filesystem::path root;
};

TEST_F(BrokenMechanicsFiles, AreRefusedNamingTheFileAndTheField) {
    // The shared fields have no braces, so a case can append its own; the braces are added when
    // the file is written.
    const std::string grid = R"("type": "GridGeneratorSettings", "gridSlotTemplate": "BrokenTestTemplate",
        "invalidSlotTemplate": "BrokenTestTemplate")";
    const std::string tray = R"("type": "MatchTraySettings", "SlotTemplate": "BrokenTestTemplate")";
    struct Case {
        std::string body;
        std::string field;
    };
    // Each case has one bad value and names the field to be reported, such as a height of 0 beside
    // a valid width and cell size. For a list the field carries the position: the missing first
    // entry is reported as MatchableDatas[0].
    const std::vector<Case> cases{
        {grid + R"(, "height": 0, "width": 3, "cellSize": 1)", "height"},
        {grid + R"(, "height": 3, "width": 0, "cellSize": 1)", "width"},
        {grid + R"(, "height": 3, "width": 3, "cellSize": 0)", "cellSize"},
        {R"("type": "GridGeneratorSettings", "gridSlotTemplate": "NoSuchTemplate",
            "invalidSlotTemplate": "BrokenTestTemplate", "height": 3, "width": 3, "cellSize": 1)",
         "gridSlotTemplate"},
        {R"("type": "GridElementsSpawnerSettings", "gridElementTemplate": "BrokenTestTemplate",
            "AllPossibleDatas": [])",
         "AllPossibleDatas"},
        {tray + R"(, "TraySize": 0)", "TraySize"},
        {tray + R"(, "MatchAmount": 0)", "MatchAmount"},
        {R"("type": "MatchTraySettings", "SlotTemplate": "NoSuchTemplate")", "SlotTemplate"},
        {R"("type": "GridAnimationSettings", "gridElementMoveDuration": -1)", "gridElementMoveDuration"},
        {R"("type": "GridElementData", "debugColor": "reddish")", "debugColor"},
        {R"("type": "MatchData", "DebugColor": "#00FF00", "MatchableDatas": ["Missing"])",
         "MatchableDatas[0]"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case has its own file, Broken0.json, Broken1.json and so on, so the name in an
        // error points to one case.
        const std::string name = "Broken" + std::to_string(index++) + ".json";
        Write(name, "{" + c.body + "}");
        try {
            engine::Assets::LoadAny(name);
            // Reached only if the load did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const engine::ConfigError& e) {
            // The file may be reported with its path, so the name only has to occur in it. The
            // field must match exactly.
            EXPECT_NE(e.File().find(name), std::string::npos) << e.what();
            EXPECT_EQ(e.Field(), c.field) << e.what();
        }
    }
}

} // namespace mechanics_settings_test
