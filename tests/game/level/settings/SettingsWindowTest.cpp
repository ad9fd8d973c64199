/*
 * Opens the settings window as a player would, by pressing a settings button, and follows its
 * toggles and closing controls through to the stored preferences, the music source and the level's
 * input lock. SetUp creates the long-lived services and registers two small scenes, one with the
 * level's service root and one without. A test loads one of them, calls OpenFromButton and then
 * presses controls found inside the returned window. Changes are checked at their far end as well
 * as on the toggle itself.
 */
#include "game/level/windows/SettingsWindow.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "game/board/input/PlayerInputSystem.h"
#include "game/framework/appservices/SettingsManager.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/scenemanagement/SceneAppManager.h"
#include "game/framework/windows/UiRoot.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/framework/windows/WindowSettings.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/sound/SoundManager.h"
#include "game/level/ui/SettingsButton.h"
#include "game/level/ui/SettingsToggleButton.h"

#include <gtest/gtest.h>
#include <vector>

namespace settings_test {

using engine::GameObject;
using Zanto::SettingsManager;
using Zanto::WindowCreator;
using Zanto::Vantor::GameServiceManager;
using Zanto::Vantor::SettingsWindow;

// A window root, the window service with the shipped settings window, and the sound service; the level's
// service root only where a test asks for one.
class SettingsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Audio is static state shared by the whole process, so it is reset here and again in
        // TearDown to keep one test's playback out of the next.
        engine::Audio::InitHeadless();
        engine::Application::SetDebugBuild(true);
        // Registering only stores the function; the objects inside are created when a test loads
        // the scene by name.
        engine::Scenes::Register("TestSettingsScene", [] {
            GameObject::Create("Canvas").AddComponent<Zanto::UiRoot>().RootType = Zanto::UiRootType::Local;
        });
        // Differs from the first scene by the GameServiceManager and its input system, which is
        // what the in-level test needs for the lock.
        engine::Scenes::Register("TestSettingsLevelScene", [] {
            GameObject::Create("Canvas").AddComponent<Zanto::UiRoot>().RootType = Zanto::UiRootType::Local;
            auto& root = GameObject::Create("GameServiceManager");
            auto& input = root.AddComponent<Zanto::Vantor::PlayerInputSystem>();
            root.AddComponent<GameServiceManager>().playerInputSystem =
                engine::Ref<Zanto::Vantor::PlayerInputSystem>(input);
        });
        // The window list reaches the window service through the current game mode: WindowSettings
        // sits in the settings container, which is the mode's globalSettings. The provider holding
        // that mode is created before WindowCreator.
        auto windows = std::make_shared<Zanto::WindowSettings>();
        windows->windows = {"SettingsWindow"};
        auto settings = std::make_shared<Zanto::SettingsContainer>();
        settings->AllSettings = {windows};
        auto mode = std::make_shared<Zanto::GameModes::GameMode>();
        mode->globalSettings = settings;
        GameObject::Create("GameModeProvider")
            .AddComponent<Zanto::GameModes::GameModeProvider>()
            .CurrentGameMode = mode;
        GameObject::Create("WindowCreator").AddComponent<WindowCreator>();
        GameObject::Create("SceneAppManager").AddComponent<Zanto::SceneAppManager>();
        auto data = std::make_shared<Zanto::Vantor::SoundDataSO>();
        data->gameMusic = {engine::AudioClip::Create("music", std::vector<int16_t>(2000, 1000), 1000, 1),
                           0.5f, 1.0f};
        GameObject& sound = GameObject::Create("SoundManager");
        // Kept in the fixture so that tests can ask the source itself whether it plays, and not
        // merely whether the setting says so.
        music = &sound.AddComponent<engine::AudioSource>();
        auto& manager = sound.AddComponent<Zanto::Vantor::SoundManager>();
        manager.musicSource = engine::Ref<engine::AudioSource>(music);
        manager.soundData = data;
        manager.soundSourceTemplate = "SoundSource";
    }
    void TearDown() override { engine::Audio::InitHeadless(); }

    // inGame is set on the button, which decides the form in which the window opens. The returned
    // reference belongs to the window service, not to the caller.
    SettingsWindow& OpenFromButton(bool inGame) {
        auto& object = GameObject::Create("SettingsButton");
        auto& button = object.AddComponent<engine::Button>();
        object.AddComponent<Zanto::Vantor::SettingsButton>().inGame = inGame;
        button.Press();
        h.Step(); // the toggles' first frame
        // The loop does not stop at the first match, so with two settings windows open the later
        // one in the list is returned. The lock test relies on this to get its second window.
        SettingsWindow* newest = nullptr;
        for (Zanto::Window* w : WindowCreator::Instance->CurrentWindows())
            if (auto* typed = dynamic_cast<SettingsWindow*>(w)) newest = typed;
        return *newest;
    }
    // Toggles are told apart by object name alone. A wrong name throws, which ends the test with a
    // readable message instead of a null access.
    static engine::GameObject& Child(engine::GameObject& root, const std::string& name) {
        for (auto* toggle : root.GetComponentsInChildren<Zanto::Vantor::SettingsToggleButton>(true))
            if (toggle->GetGameObject().Name() == name) return toggle->GetGameObject();
        throw std::runtime_error("no " + name);
    }
    // Reads the animator flag, so it reports what the player sees, which can differ from the
    // stored preference.
    static bool Shown(engine::GameObject& toggle) {
        return toggle.GetComponent<engine::Animator>()->GetBool("Selected");
    }

    engine::testing::Harness h;
    engine::AudioSource* music = nullptr;
};

// Music starts switched off, so the first press turns it on and the second turns it off again.
TEST_F(SettingsScreen, TheMusicToggleShowsTheStoredSettingAndSwitchesTheMusic) {
    h.LoadScene("TestSettingsScene");
    SettingsWindow& window = OpenFromButton(false);
    engine::GameObject& toggle = Child(window.GetGameObject(), "MusicToggle");
    EXPECT_FALSE(Shown(toggle));
    EXPECT_FALSE(music->IsPlaying());

    toggle.GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(Shown(toggle));
    // The fallback is always the opposite of the expected value, 0 here and 1 further down, so a
    // key that was never written cannot pass.
    EXPECT_EQ(engine::Preferences::GetInt("SETTINGS_Music", 0), 1);
    EXPECT_TRUE(music->IsPlaying());

    toggle.GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(Shown(toggle));
    EXPECT_EQ(engine::Preferences::GetInt("SETTINGS_Music", 1), 0);
    EXPECT_FALSE(music->IsPlaying());
}

// Sound effects start on and are then switched off behind the window's back, while the toggle
// still shows them as on. A click must turn the stored off into on; flipping the toggle's own
// remembered state would store off again.
TEST_F(SettingsScreen, TogglesReadThePreferenceAtEveryUse) {
    h.LoadScene("TestSettingsScene");
    SettingsWindow& window = OpenFromButton(false);
    engine::GameObject& sfx = Child(window.GetGameObject(), "SoundToggle");
    EXPECT_TRUE(Shown(sfx)); // sound effects are on by default
    // Switched elsewhere: the next click flips the stored value, not the toggle's old one.
    SettingsManager::ToggleSFX(false);
    sfx.GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(SettingsManager::SFXOn());
    EXPECT_TRUE(Shown(sfx));
}

// This scene has no level service root, so the window also has to open and close without an input
// lock to take.
TEST_F(SettingsScreen, OutsideALevelTheCloseButtonShowsAndClosesIt) {
    h.LoadScene("TestSettingsScene");
    SettingsWindow& window = OpenFromButton(false);
    EXPECT_TRUE(window.closeButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window.inGame->ActiveSelf());
    window.closeButton->Press();
    EXPECT_FALSE(WindowCreator::Instance->CheckIfAlreadyExists<SettingsWindow>());
}

TEST_F(SettingsScreen, InALevelTheBoardIgnoresThePointerUntilTheBackControlClosesIt) {
    h.LoadScene("TestSettingsLevelScene");
    // Can be fetched only after the level scene is loaded, since that scene creates the service
    // root.
    auto& input = *GameServiceManager::Instance->PlayerInputSystem();
    SettingsWindow& window = OpenFromButton(true);
    EXPECT_FALSE(window.closeButton->GetGameObject().ActiveSelf());
    ASSERT_TRUE(window.inGame->ActiveSelf());
    EXPECT_TRUE(input.InputLocked());

    // A second window over the first keeps the lock until both are gone.
    SettingsWindow& second = OpenFromButton(true);
    engine::Button* back = nullptr;
    // Searches the first window's controls, although the second window is the one on top.
    for (auto* b : window.inGame->GetComponentsInChildren<engine::Button>())
        if (b->GetGameObject().Name() == "Back") back = b;
    ASSERT_NE(back, nullptr);
    back->Press();
    // The first window is told to close twice, by its Back control and directly. Together these
    // may give up only one of the two locks, so the second window still holds the board.
    window.Close();
    EXPECT_TRUE(input.InputLocked());
    second.Close();
    EXPECT_FALSE(input.InputLocked());
    // The exact count is checked too, because a lock released once too often would leave a number
    // other than 0.
    EXPECT_EQ(GameServiceManager::Instance->InputLocks(), 0);
}

} // namespace settings_test
