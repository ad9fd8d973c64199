/*
 * Checks how themes are unlocked, bought and saved, and how the theme list maps level numbers to
 * themes. The fixture writes small theme lists into a scratch asset root and builds a scene around
 * one BackgroundManager, with or without the progress panel. Saved progress lives in Preferences,
 * so a test that needs a certain start writes it before calling Build. The expectations then
 * compare the saved numbers, which change at once, with the panel, which catches up over stepped
 * time.
 */
#include "game/meta/background/BackgroundManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "engine/storage/ConfigError.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <string>

using Zanto::Pelko::BackgroundManager;

namespace {

// A scene with one BackgroundManager over three themes, with or without its progress panel.
class ThemesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(h.DataFolder() / "assets");
        Write("Themes", R"({"type":"BackgroundsList","backgrounds":[)" + Theme("A") + "," + Theme("B") + "," +
                            Theme("C") + "]}");
    }
    // The root is shared by the whole process, so it goes back to the default for the tests that
    // follow.
    void TearDown() override { engine::Assets::SetRoot({}); }

    // Returns one row of the list as JSON text, without a trailing comma; the caller joins the
    // rows.
    static std::string Theme(const std::string& name) {
        return R"({"background":{"backgroundName":")" + name +
               R"(","material":"#112233","texture":"#445566","icon":"leaf","color":"#778899","price":150},)"
               R"("numberOfLevels":3})";
    }
    void Write(const std::string& path, const std::string& json) {
        engine::PersistentData::WriteAllText(h.DataFolder() / "assets" / (path + ".json"), json);
        // Without this, a list loaded earlier under the same name could be served from the cache
        // in place of the new text.
        engine::Assets::ClearCache();
    }

    BackgroundManager& Build(bool panel) {
        // The scene builder captures nothing, and a static local can be used in a lambda without
        // capture. It is assigned on a separate line because a static initialiser would run on the
        // first call alone and keep that first value.
        static bool withPanel;
        withPanel = panel;
        engine::Scenes::Register("ThemesTest", [] {
            auto& canvas = engine::GameObject::Create("Canvas");
            canvas.AddComponent<engine::Canvas>();
            auto& go = engine::GameObject::Create("BackgroundManager", &canvas.GetTransform());
            go.AddComponent<engine::RectTransform>();
            auto& manager = go.AddComponent<BackgroundManager>();
            manager.bgList = engine::Assets::Load<Zanto::Pelko::BackgroundsList>("Themes");
            manager.levelsToUnlockBackground = 3;
            // The fill and label are created only with the panel, so imageFill and percentageBox
            // may be read only after Build(true).
            manager.hasUnlockUI = withPanel;
            if (withPanel) {
                auto& fill = engine::GameObject::Create("Fill", &go.GetTransform());
                fill.AddComponent<engine::RectTransform>();
                manager.imageFill = fill.AddComponent<engine::Image>();
                auto& label = engine::GameObject::Create("Label", &go.GetTransform());
                label.AddComponent<engine::RectTransform>();
                manager.percentageBox = label.AddComponent<engine::Label>();
            }
        });
        h.LoadScene("ThemesTest");
        h.Step();
        return *BackgroundManager::Instance;
    }
    // A key that was never saved reads as 0, the same as the first theme or an empty count.
    int Saved(std::string_view key) { return engine::Preferences::GetInt(key, 0); }

    engine::testing::Harness h;
};

} // namespace

TEST_F(ThemesTest, WithoutThePanelTheThirdStepUnlocksAndTheLastThemeWrapsToTheFirst) {
    // Starts on the middle theme of three, so one unlock reaches the last and the purchase after
    // it has to wrap.
    engine::Preferences::SetInt(BackgroundManager::CURRENT_BACKGROUND, 1);
    BackgroundManager& themes = Build(false);
    themes.UpdateBackgroundStatus(0);
    themes.UpdateBackgroundStatus(0);
    EXPECT_EQ(Saved(BackgroundManager::UNLOCK_STATUS), 2);
    EXPECT_EQ(Saved(BackgroundManager::CURRENT_BACKGROUND), 1);
    // The third step completes the count: the theme goes from 1 to 2 and the count returns to 0.
    themes.UpdateBackgroundStatus(0);
    EXPECT_EQ(Saved(BackgroundManager::CURRENT_BACKGROUND), 2);
    EXPECT_EQ(Saved(BackgroundManager::UNLOCK_STATUS), 0);
    // From index 2 the next is 3, which wraps to 0 in a list of three.
    themes.BuyNextBackground();
    EXPECT_EQ(Saved(BackgroundManager::CURRENT_BACKGROUND), 0);
}

TEST_F(ThemesTest, ThePanelTruncatesItsPercentageAndShowsAnUnlockSavedTheMomentItHappened) {
    BackgroundManager& themes = Build(true);
    EXPECT_EQ(themes.percentageBox->Text(), "0% completed");
    themes.UpdateBackgroundStatus(0);
    // Gives the fill time to finish, since the label is compared after the movement.
    h.StepSeconds(2.5);
    EXPECT_EQ(themes.percentageBox->Text(), "33% completed");
    themes.UpdateBackgroundStatus(0);
    h.StepSeconds(2.5);
    // Two of three is 66.67 percent: the fraction is cut off, where rounding would show 67.
    EXPECT_EQ(themes.percentageBox->Text(), "66% completed");
    themes.UpdateBackgroundStatus(0);
    // On disk before the fill has moved at all.
    EXPECT_EQ(Saved(BackgroundManager::CURRENT_BACKGROUND), 1);
    EXPECT_EQ(Saved(BackgroundManager::UNLOCK_STATUS), 0);
    h.StepSeconds(0.5);
    // Past the two thirds where the fill stood, so the movement has begun although the unlock is
    // already saved.
    EXPECT_GT(themes.imageFill->FillAmount(), 0.67f);
    // The fill reaches the top, then the panel starts over for the theme after.
    h.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(themes.imageFill->FillAmount(), 0.0f);
    h.StepSeconds(1.0);
    EXPECT_EQ(themes.percentageBox->Text(), "0% completed");
}

TEST_F(ThemesTest, StepsAndBuysCloseTogetherEachCountAndABuyUnlocksAtOnce) {
    // Two of three steps are already done, so the next one unlocks.
    engine::Preferences::SetInt(BackgroundManager::UNLOCK_STATUS, 2);
    BackgroundManager& themes = Build(true);
    themes.UpdateBackgroundStatus(0);
    // No frame runs between the two steps. The first unlocks theme 1 and empties the count, and
    // the second must still count as 1 towards the theme after.
    themes.UpdateBackgroundStatus(0);
    EXPECT_EQ(Saved(BackgroundManager::CURRENT_BACKGROUND), 1);
    EXPECT_EQ(Saved(BackgroundManager::UNLOCK_STATUS), 1);
    h.Step(2);
    // Buying moves from 1 to 2 and drops the step already collected, so the count goes from 1 back
    // to 0.
    themes.BuyNextBackground();
    EXPECT_EQ(Saved(BackgroundManager::CURRENT_BACKGROUND), 2);
    EXPECT_EQ(Saved(BackgroundManager::UNLOCK_STATUS), 0);
    // Theme 2 is the last of the three.
    EXPECT_FALSE(themes.CanBuyNext());
    h.StepSeconds(2.0);
    EXPECT_EQ(themes.percentageBox->Text(), "0% completed");
}

TEST_F(ThemesTest, SavedNumbersOutsideTheListAreWrappedOrClampedAndLogged) {
    engine::Application::SetDebugBuild(true); // the two notes are debug-build logging
    engine::Preferences::SetInt(BackgroundManager::CURRENT_BACKGROUND, 4);
    engine::Preferences::SetInt(BackgroundManager::UNLOCK_STATUS, 9);
    BackgroundManager& themes = Build(false);
    // 4 wraps to 1 in a list of three, whereas the count is clamped: 9 becomes 2, the highest
    // value below the three steps that unlock.
    EXPECT_EQ(themes.bgIndex, 1);
    EXPECT_EQ(themes.unlockStatus, 2);
    EXPECT_TRUE(h.Logs().Contains("Saved background 4 is outside the list; using 1"));
    EXPECT_TRUE(h.Logs().Contains("Saved unlock status 9 is out of range; using 2"));
}

TEST_F(ThemesTest, LevelQueriesChainAndRestartAtTheEndOfTheCycle) {
    Write("Levels",
          R"({"type":"BackgroundsList","backgrounds":[)"
          R"({"background":{"backgroundName":"A","material":"#111111","texture":"#111111","icon":"leaf",)"
          R"("color":"#111111","price":1},"numberOfLevels":3},)"
          R"({"background":{"backgroundName":"B","material":"#111111","texture":"#111111","icon":"leaf",)"
          R"("color":"#111111","price":1},"numberOfLevels":5},)"
          R"({"background":{"backgroundName":"C","material":"#111111","texture":"#111111","icon":"leaf",)"
          R"("color":"#111111","price":1},"numberOfLevels":2}]})");
    // Dereferenced into a copy, so the updates below change this list and not the loaded asset.
    Zanto::Pelko::BackgroundsList list = *engine::Assets::Load<Zanto::Pelko::BackgroundsList>("Levels");
    // Level 3 lies in the first cycle. levelToChange is the first level past a theme: A covers 1
    // to 3 and changes at 4, B lasts five levels to 9, C two to 11.
    list.UpdateLevelsToChange(3);
    EXPECT_EQ(list.backgrounds[0].levelToChange, 4);
    EXPECT_EQ(list.backgrounds[1].levelToChange, 9);
    EXPECT_EQ(list.backgrounds[2].levelToChange, 11);
    EXPECT_EQ(list.GetCurrentBackground(4).background->backgroundName, "B");
    // Level 9 belongs to C, the last theme, so the next one is the first again.
    EXPECT_EQ(list.GetNextBackground(9).background->backgroundName, "A");
    EXPECT_EQ(list.NumberOfLevelsWithBackground(), 10);
    // One cycle is 3 + 5 + 2 = 10 levels, so level 11 opens the second and the three numbers move
    // up by 10.
    list.UpdateLevelsToChange(11);
    EXPECT_EQ(list.backgrounds[0].levelToChange, 14);
    EXPECT_EQ(list.backgrounds[1].levelToChange, 19);
    EXPECT_EQ(list.backgrounds[2].levelToChange, 21);

    Write("Empty", R"({"type":"BackgroundsList","backgrounds":[]})");
    // An empty list is refused at load, so a list that did load has at least one theme to wrap
    // around.
    EXPECT_THROW(engine::Assets::Load<Zanto::Pelko::BackgroundsList>("Empty"), engine::ConfigError);
}
