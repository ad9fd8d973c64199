/*
 * Checks the tutorials that open as windows: how one locks the board, when it can be dismissed,
 * and how it shares the lock with another window. The WindowTutorial fixture builds a small scene
 * with its own tutorial data and asks the manager for level 4, which opens the rock window;
 * closing that window records it and leads on to a second, counted tutorial. The remaining tests
 * do without the fixture and read the shipped tutorial container and window templates.
 */
#include "game/level/onboarding/WindowOnboarding.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/board/input/PlayerInputSystem.h"
#include "game/board/leveldata/TileTypeSO.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/onboardings/OnboardingManager.h"
#include "game/framework/onboardings/OnboardingTemplateRegistry.h"
#include "game/framework/save/SavesDirectories.h"
#include "game/framework/windows/UiRoot.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/framework/windows/WindowSettings.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/onboarding/RockBlockerOnboarding.h"
#include "game/level/windows/SettingsWindow.h"

#include <gtest/gtest.h>
#include <map>

namespace Zanto::Vantor::Onboardings {
namespace {

// Lives outside the fixture because the registry's builder creates the component and no test holds
// a pointer to it. SetUp zeroes it so that counts do not carry over between tests.
int g_nextSetups = 0;
struct NextOnboarding : Onboarding {
    void Setup() override { ++g_nextSetups; }
};
// The initialiser runs before any test, so the name is already registered when the manager meets
// it in the test data.
const bool kNext = [] {
    OnboardingTemplateRegistry::Register(
        "TestNextOnboarding", [](engine::GameObject& root) { root.AddComponent<NextOnboarding>(); });
    return true;
}();

class WindowTutorial : public ::testing::Test {
protected:
    // Order matters here: the saves, the mode with its settings and the window creator are in
    // place before the scene with the OnboardingManager loads, and the tutorials for the level are
    // requested last.
    void SetUp() override {
        g_nextSetups = 0;
        engine::Application::SetDebugBuild(true);
        engine::Scenes::Register("TestWindowTutorialScene", [] {
            engine::GameObject::Create("Canvas").AddComponent<UiRoot>().RootType = UiRootType::Local;
            engine::GameObject::Create("OnboardingManager").AddComponent<OnboardingManager>();
            auto& root = engine::GameObject::Create("GameServiceManager");
            auto& input = root.AddComponent<PlayerInputSystem>();
            root.AddComponent<GameServiceManager>().playerInputSystem = engine::Ref<PlayerInputSystem>(input);
        });
        auto windows = std::make_shared<WindowSettings>();
        windows->windows = {"SettingsWindow", "RockBlockerOnboarding"};
        // The first entry is bound to level 4 and the second names no level. The tests expect the
        // window first and the second tutorial once it has closed.
        const auto value = engine::OrderedJson::parse(R"({"AllOnboardingDatas": [
            {"OnboardingBehaviour": "RockBlockerWindowOnboarding", "IsLevelSpecific": true, "TargetLevelIndex": 4,
             "windowTemplate": "RockBlockerOnboarding"},
            {"OnboardingBehaviour": "TestNextOnboarding"}]})");
        auto container = OnboardingsDataContainer::Load(engine::AssetReader("Onboardings/Test.json", value));
        auto settings = std::make_shared<SettingsContainer>();
        settings->AllSettings = {windows, container};
        auto mode = std::make_shared<GameModes::GameMode>();
        mode->globalSettings = settings;
        engine::GameObject::Create("SavesDirectories").AddComponent<SavesDirectories>();
        engine::GameObject::Create("GameModeProvider")
            .AddComponent<GameModes::GameModeProvider>()
            .CurrentGameMode = mode;
        engine::GameObject::Create("WindowCreator").AddComponent<WindowCreator>();
        h.LoadScene("TestWindowTutorialScene");
        h.Step();
        // The 4 matches TargetLevelIndex in the data above. No step follows before the window is
        // fetched, so it must already exist when this call returns.
        OnboardingManager::Instance->CheckForOnboardings(4);
        window = WindowCreator::Instance->GetWindow<RockBlockerOnboarding>();
    }

    // Asks the input system itself, not the manager's count of locks, so it shows whether input is
    // really blocked.
    bool Locked() const { return GameServiceManager::Instance->PlayerInputSystem()->InputLocked(); }
    engine::Button& Face(ButtonState state) const { return *window->button->GetStateButton(state)->button; }
    bool Recorded() const {
        return engine::PersistentData::Exists(Onboarding::RecordPath("RockBlockerWindowOnboarding"));
    }

    engine::testing::Harness h;
    RockBlockerOnboarding* window = nullptr;
};

TEST_F(WindowTutorial, TheWindowLocksTheBoardAndIsDismissibleOnlyAfterItsDelay) {
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Locked());
    // The dismiss button must appear between 1.9 and 1.9 + 0.2 = 2.1 seconds.
    h.StepSeconds(1.9);
    EXPECT_FALSE(Face(ButtonState::Active).GetGameObject().ActiveSelf());
    h.StepSeconds(0.2);
    ASSERT_TRUE(Face(ButtonState::Active).GetGameObject().ActiveSelf());

    Face(ButtonState::Active).Press();
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Recorded());
    EXPECT_EQ(g_nextSetups, 1);
}

TEST_F(WindowTutorial, WithTheSettingsOverItTheBoardStaysLockedUntilBothAreClosed) {
    auto& settings = WindowCreator::Instance->CreateWindow<SettingsWindow>();
    settings.Setup(true);
    window->Close();
    // The repeated Close must change nothing. Were it to release a lock again, the count would
    // drop from 1 to 0 and free the board under the open settings; were it to complete again,
    // g_nextSetups would read 2.
    window->Close();
    EXPECT_TRUE(Locked());
    EXPECT_EQ(g_nextSetups, 1);
    settings.Close();
    EXPECT_FALSE(Locked());
    // Exactly zero shows that no lock was left behind and none was released twice.
    EXPECT_EQ(GameServiceManager::Instance->InputLocks(), 0);
}

// The shipped container: which tutorial a new player meets on which level, and none on a revisit.
TEST(ShippedOnboardings, EachFirstTutorialRunsOnItsLevelOnlyUntilDone) {
    engine::testing::Harness h;
    engine::GameObject::Create("SavesDirectories").AddComponent<SavesDirectories>();
    h.Step();
    const auto container =
        engine::Assets::Load<OnboardingsDataContainer>("Onboardings/OnboardingsDataContainer");
    const std::map<int, std::string> expected{{1, "TapOnboarding"},
                                              {2, "SwipeOnboarding"},
                                              {5, "PowerUpOnboarding"},
                                              {6, "RockBlockerWindowOnboarding"},
                                              {9, "IceBlockerWindowOnboarding"},
                                              {10, "PickerWindowOnboarding"}};
    // Levels absent from the map, such as 3 and 7, must have nothing pending. Going upwards, the
    // records for levels 1, 2 and 5 already exist when level 6 is checked, as for a player who did
    // them in order.
    for (int level = 1; level <= 12; ++level) {
        const auto pending = container->GetPendingOnboardings(level);
        const auto it = expected.find(level);
        if (it == expected.end()) {
            EXPECT_TRUE(pending.empty()) << level;
            continue;
        }
        ASSERT_EQ(pending.size(), 1u) << level;
        EXPECT_EQ(pending[0]->OnboardingBehaviour, it->second);
        // Writing the record directly takes the place of playing the tutorial, and asking for the
        // same level again is the revisit.
        engine::PersistentData::WriteAllText(Onboarding::RecordPath(it->second), R"({"WasCompleted":true})");
        EXPECT_TRUE(container->GetPendingOnboardings(level).empty()) << level;
    }
}

} // namespace
} // namespace Zanto::Vantor::Onboardings

namespace Zanto::Vantor::Onboardings {
namespace {

// The rock and ice windows show the blocker they introduce, in the same picture as the blocker's goal.
TEST(BlockerTutorialWindows, EachShowsTheBlockerItIntroduces) {
    engine::testing::Harness h;
    const std::pair<const char*, const char*> cases[] = {{"RockBlockerOnboarding", "Board/Tiles/Rock"},
                                                         {"IceBlockerOnboarding", "Board/Tiles/Ice"}};
    for (const auto& [window, tile] : cases) {
        SCOPED_TRACE(window);
        const auto kind = engine::Assets::Load<TileTypeSO>(tile);
        // An empty goalIcon has to stop the test, because it would equal the name of any unnamed
        // sprite and the match would prove nothing.
        ASSERT_TRUE(kind && !kind->goalIcon.empty());
        engine::GameObject* root = engine::Instantiate(window);
        ASSERT_NE(root, nullptr);
        bool shown = false;
        // One matching image among those found is enough, and an image without a sprite is passed
        // over before its name is read.
        for (engine::Image* image : root->GetComponentsInChildren<engine::Image>())
            shown = shown || (image->GetSprite() && image->GetSprite()->name == kind->goalIcon);
        EXPECT_TRUE(shown) << "no picture of " << kind->typeName;
    }
}

} // namespace
} // namespace Zanto::Vantor::Onboardings
