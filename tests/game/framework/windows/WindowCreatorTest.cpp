/*
 * Checks the service that creates windows from templates, lists them while they are open and
 * closes them. The fixture supplies what a creation needs: a scene with a UiRoot to hang windows
 * under, a game mode whose settings list the permitted template names, and the registry that
 * builds a window from a name. The tests then create, close or destroy windows and compare the
 * list, the lookups and the events, with g_calls recording the order of calls across windows and
 * subscribers.
 */
#include "game/framework/windows/WindowCreator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/ConfigError.h"
#include "engine/testing/Harness.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/windows/UiRoot.h"
#include "game/framework/windows/WindowSettings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace windows_test {

using Zanto::UiRoot;
using Zanto::UiRootType;
using Zanto::Window;
using Zanto::WindowCreator;

// Written by the window overrides and by subscribers in the tests, so that their relative order
// shows in one list. It outlives a test, which is why SetUp empties it.
std::vector<std::string> g_calls;

struct AlphaWindow : Window {
    void BeforeClosing() override { g_calls.push_back("BeforeClosing"); }
};
// Gives lookups by AlphaWindow a derived class to match.
struct DerivedAlphaWindow : AlphaWindow {};
// Records how many windows are listed at the moment of Show, then hands on to the base class,
// which still has to do the actual showing.
struct BetaWindow : Window {
    void Show() override {
        g_calls.push_back("Show listed=" + std::to_string(WindowCreator::Instance->CurrentWindows().size()));
        Window::Show();
    }
};
// Has a registered template but is left out of the fixture's settings, so creating it must fail.
struct GammaWindow : Window {};

// The lambda runs during static initialisation, so the templates are registered before the tests
// run. The returned true only gives the constant a value.
const bool kTemplates = [] {
    Zanto::WindowTemplateRegistry::Register<AlphaWindow>("TestAlphaWindow", [](engine::GameObject& root) {
        root.AddComponent<AlphaWindow>();
        // Differs from the holder's position, so a test can tell that the template's local
        // placement survives being put under the parent.
        root.GetTransform().SetLocalPosition({5, 6, 0});
    });
    Zanto::WindowTemplateRegistry::Register<DerivedAlphaWindow>(
        "TestDerivedAlphaWindow", [](engine::GameObject& root) { root.AddComponent<DerivedAlphaWindow>(); });
    Zanto::WindowTemplateRegistry::Register<BetaWindow>("TestBetaWindow", [](engine::GameObject& root) {
        root.SetActive(false); // woken when shown
        root.AddComponent<BetaWindow>();
    });
    Zanto::WindowTemplateRegistry::Register<GammaWindow>(
        "TestGammaWindow", [](engine::GameObject& root) { root.AddComponent<GammaWindow>(); });
    return true;
}();

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        // Registered here, not at start-up, so the game's own scenes keep their build indexes.
        engine::Scenes::Register("TestWindowsScene", [] {
            auto& canvas = engine::GameObject::Create("Canvas");
            auto& root = canvas.AddComponent<UiRoot>();
            // The scene has no World root, which the missing root test relies on.
            root.RootType = UiRootType::Local;
            // A child of the canvas, so a window parented here and not to the canvas shows that
            // the override is used.
            auto& holder = engine::GameObject::Create("Holder", &canvas.GetTransform());
            holder.GetTransform().SetLocalPosition({100, 0, 0});
            root.OverrideWindowsParent = engine::Ref<engine::Transform>(holder.GetTransform());
        });
        engine::Scenes::Register("TestEmptyScene", [] { engine::GameObject::Create("Nothing"); });

        engine::Application::SetDebugBuild(true);
        settings = std::make_shared<Zanto::WindowSettings>();
        // The order matters: a lookup by class takes the first entry that matches, so AlphaWindow
        // has to stand before its derived class to get its own template.
        settings->windows = {"TestAlphaWindow", "TestBetaWindow", "TestDerivedAlphaWindow"};
        container = std::make_shared<Zanto::SettingsContainer>();
        container->AllSettings = {settings};
        auto mode = std::make_shared<Zanto::GameModes::GameMode>();
        mode->globalSettings = container;
        auto& provider =
            engine::GameObject::Create("GameModeProvider").AddComponent<Zanto::GameModes::GameModeProvider>();
        provider.CurrentGameMode = mode;
        // The services are made before the scene is loaded and must survive the load, since the
        // tests go on using this pointer.
        creator = &engine::GameObject::Create("WindowCreator").AddComponent<WindowCreator>();
        h.LoadScene("TestWindowsScene");
        // Drops what the set-up logged, so the tests match only messages they caused.
        h.Logs().Clear();
    }
    engine::testing::Harness h;
    std::shared_ptr<Zanto::WindowSettings> settings;
    // Shared with the game mode, so a test that empties it changes what the creator finds.
    std::shared_ptr<Zanto::SettingsContainer> container;
    // The component belongs to its game object; the fixture only points to it.
    WindowCreator* creator = nullptr;
};

TEST_F(Windows, ACreatedWindowIsShownOnceThenListedAndClosesInOrder) {
    int opened = 0;
    creator->NewWindowOpened.Subscribe([&](Window& w) {
        g_calls.push_back("NewWindowOpened");
        // By the time the event is raised the window is listed and active, so a subscriber can
        // already look it up.
        EXPECT_TRUE(creator->CheckIfAlreadyExists<AlphaWindow>());
        EXPECT_TRUE(w.GetGameObject().ActiveSelf());
        ++opened;
    });
    AlphaWindow& window = creator->CreateWindow<AlphaWindow>();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window.GetTransform().Parent()->GetGameObject().Name(), "Holder");
    EXPECT_EQ(window.GetTransform().LocalPosition(), glm::vec3(5, 6, 0)); // the template's own placement
    ASSERT_EQ(creator->CurrentWindows().size(), 1u);

    window.Closing.Subscribe([&] {
        g_calls.push_back("Closing");
        EXPECT_FALSE(creator->IsAnyWindowsOpened()); // the service's handler ran first
    });
    window.Closed.Subscribe([&] {
        g_calls.push_back("Closed");
        // The task completes only after the Closed handlers have run; it is checked again after
        // Close returns.
        EXPECT_FALSE(window.CloseTask().IsCompleted());
    });
    // Becomes null once the object is destroyed, so it can be tested after the step, when the
    // window reference is no longer usable.
    engine::Ref<engine::GameObject> object(window.GetGameObject());
    window.Close();
    // A second Close must do nothing: each name appears just once in the expected calls.
    window.Close();
    EXPECT_TRUE(window.IsClosing());
    EXPECT_TRUE(window.CloseTask().IsCompleted());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"NewWindowOpened", "BeforeClosing", "Closing", "Closed"}));
    EXPECT_NE(object, nullptr); // still there for the rest of the frame
    h.Step();
    EXPECT_EQ(object, nullptr);
}

TEST_F(Windows, ShowRunsBeforeTheWindowIsListedAndAnInactiveTemplateWakesWhenShown) {
    creator->NewWindowOpened.Subscribe(
        [&](Window& w) { g_calls.push_back("NewWindowOpened " + w.GetGameObject().Name()); });
    BetaWindow& beta = creator->CreateWindow<BetaWindow>();
    EXPECT_TRUE(beta.HasAwoken());
    EXPECT_TRUE(beta.GetGameObject().ActiveSelf());
    EXPECT_FALSE(beta.CloseTask().IsCompleted());
    // The list was still empty while Show ran, and the event came after it. The new object carries
    // the template's name.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Show listed=0", "NewWindowOpened TestBetaWindow"}));
}

TEST_F(Windows, DuplicatesAreKeptLookupsTakeTheOlderAndDerivedClassesMatch) {
    AlphaWindow& first = creator->CreateWindow<AlphaWindow>();
    AlphaWindow& second = creator->CreateWindow<AlphaWindow>();
    EXPECT_EQ(creator->CurrentWindows().size(), 2u);
    EXPECT_EQ(creator->GetWindow<AlphaWindow>(), &first);
    first.Close();
    EXPECT_EQ(creator->GetWindow<AlphaWindow>(), &second);
    second.Close();

    // Looked up by a base class, the first listed template of a derived class would match too; by name:
    DerivedAlphaWindow& derived = creator->CreateWindow<DerivedAlphaWindow>("TestDerivedAlphaWindow");
    // Both plain alpha windows are closed by now, so only the derived one can satisfy this lookup.
    EXPECT_TRUE(creator->CheckIfAlreadyExists<AlphaWindow>());
    EXPECT_TRUE(creator->CheckIfAlreadyExists<Window>());
    EXPECT_FALSE(creator->CheckIfAlreadyExists<BetaWindow>());
    EXPECT_TRUE(creator->TryClose<AlphaWindow>());
    EXPECT_TRUE(derived.IsClosing());
    // The closed window has left the list, although no frame has passed since.
    EXPECT_FALSE(creator->TryClose<AlphaWindow>());
}

TEST_F(Windows, ExistingWindowsAreListedWithoutTheCreationEvent) {
    int events = 0;
    creator->NewWindowOpened.Subscribe([&](Window&) { ++events; });
    // Made without the creator, as a screen already present in a scene would be.
    auto& screen = engine::GameObject::Create("InGameScreen").AddComponent<GammaWindow>();
    creator->AddExistingWindow(screen);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(creator->GetWindow<GammaWindow>(), &screen);
    creator->CreateWindow<AlphaWindow>();
    // Shows that the subscription works, so the earlier zero means that no event was raised.
    EXPECT_EQ(events, 1);
}

TEST_F(Windows, CloseAllClosesEveryOpenWindow) {
    std::vector<Window*> made = {&creator->CreateWindow<AlphaWindow>(), &creator->CreateWindow<BetaWindow>(),
                                 &creator->CreateWindow<AlphaWindow>()};
    // Each window leaves the list as it closes, so three of them check that none is skipped while
    // the list shrinks. No frame is stepped before the pointers in made are read, because closed
    // windows last only until the frame ends.
    creator->CloseAll();
    for (Window* w : made)
        EXPECT_TRUE(w->IsClosing());
    EXPECT_FALSE(creator->IsAnyWindowsOpened());
}

TEST_F(Windows, AMissingRootFailsWithItsKindAndListsNothing) {
    try {
        creator->CreateWindow<AlphaWindow>(UiRootType::World);
        // Reached only if nothing was thrown; FAIL then records the failure and leaves the test.
        FAIL() << "no World root exists";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can not find UiRoot of type World");
    }
    // A root whose kind was left unset matches neither kind.
    h.LoadScene("TestEmptyScene");
    engine::GameObject::Create("UnsetRoot").AddComponent<UiRoot>();
    for (UiRootType type : {UiRootType::Local, UiRootType::World}) {
        try {
            Zanto::UiWindowBuilder::FindRoot(type);
            FAIL();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Can not find UiRoot of type " + Zanto::ToString(type));
        }
    }
    EXPECT_THROW(creator->CreateWindow<AlphaWindow>(), std::runtime_error);
    EXPECT_FALSE(creator->IsAnyWindowsOpened());
    // A failed creation leaves no half-built window behind in the world.
    EXPECT_EQ(engine::World::Get().FindObjectOfType<AlphaWindow>(true), nullptr);
}

TEST_F(Windows, AMissingTemplateLogsTheFailedLineAndRaisesAConfigErrorNamingTheType) {
    try {
        creator->CreateWindow<GammaWindow>();
        FAIL() << "GammaWindow is not in the settings";
    } catch (const engine::ConfigError& e) {
        // The message holds the qualified class name, so renaming the class or its namespace
        // changes the expected text.
        EXPECT_EQ(e.Message(), "no window template of type windows_test::GammaWindow");
    }
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Info,
                                  "<color=#FF0000FF>Failed</color> to find Window with type "
                                  "windows_test::GammaWindow"));
    EXPECT_FALSE(creator->IsAnyWindowsOpened());

    // No WindowSettings in the mode at all.
    container->AllSettings.clear();
    // With no settings to search, the error type is the same as for a missing template, but the
    // logged line names the settings class instead of the window.
    EXPECT_THROW(creator->CreateWindow<AlphaWindow>(), engine::ConfigError);
    EXPECT_TRUE(h.Logs().Contains("to find SettingsSO with type Zanto::WindowSettings"));
    EXPECT_EQ(engine::World::Get().FindObjectOfType<AlphaWindow>(true), nullptr);
}

TEST_F(Windows, AWindowWhoseSceneIsUnloadedLeavesTheListAtOnce) {
    creator->CreateWindow<AlphaWindow>();
    creator->CreateWindow<BetaWindow>();
    ASSERT_TRUE(creator->IsAnyWindowsOpened());
    h.LoadScene("TestEmptyScene");
    EXPECT_NE(WindowCreator::Instance, nullptr);
    // No frame is stepped after the load, so the list must already be free of the unloaded scene's
    // windows.
    EXPECT_FALSE(creator->IsAnyWindowsOpened());
    EXPECT_TRUE(creator->CurrentWindows().empty());
    EXPECT_EQ(creator->GetWindow<AlphaWindow>(), nullptr);
    EXPECT_FALSE(creator->CheckIfAlreadyExists<BetaWindow>());
    EXPECT_FALSE(creator->TryClose<AlphaWindow>());
    creator->CloseAll(); // nothing dead is touched
}

TEST_F(Windows, AWindowDestroyedDirectlyIsNotSeenEvenBeforeTheEndOfTheFrame) {
    AlphaWindow& window = creator->CreateWindow<AlphaWindow>();
    // Destruction waits for the end of the frame, so the object still exists here, yet the lookup
    // must already pass over it.
    engine::Destroy(window.GetGameObject());
    EXPECT_FALSE(creator->CheckIfAlreadyExists<AlphaWindow>());
    h.Step();
    EXPECT_FALSE(creator->IsAnyWindowsOpened());
}

} // namespace windows_test
