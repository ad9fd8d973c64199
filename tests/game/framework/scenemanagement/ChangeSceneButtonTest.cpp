/*
 * Presses scene buttons and follows the request through the scene manager to the loaded scene. The
 * fixture registers small scenes and creates the manager that the buttons reach without being
 * handed it. A plain button changes the current scene during the press, while an additive tab is
 * told of the change once its load has finished. Buttons must be kept across loads, because the
 * tests go on using them after their first scene is gone.
 */
#include "game/framework/scenemanagement/ChangeSceneButton.h"
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/framework/scenemanagement/ChangeSceneButtonAdditive.h"
#include "game/framework/scenemanagement/SceneAppManager.h"
#include "game/framework/ui/selection/SingleSelectButtonController.h"
#include "tests/game/framework/ui/UiTestObjects.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using engine::SceneManager;
using Zanto::ChangeSceneButtonAdditive;
using Zanto::SceneAppManager;

namespace {

// Each call makes a new object, and shared pointers compare by address. Tests that check
// CurrentScene must therefore keep the pointer they passed in.
std::shared_ptr<const Zanto::SceneData> Named(const std::string& name) {
    auto data = std::make_shared<Zanto::SceneData>();
    data->Name = name;
    return data;
}

class SceneButtons : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        for (const char* name : {"BtnHome", "BtnA", "BtnB", "BtnC"})
            engine::Scenes::Register(name, [name] { engine::GameObject::Create(name); });
        manager = &engine::GameObject::Create("SceneAppManager").AddComponent<SceneAppManager>();
    }
    engine::testing::Harness h;
    SceneAppManager* manager = nullptr;
};

TEST_F(SceneButtons, APressLoadsTheTargetAndAMissingTargetIsReported) {
    engine::Button& button = ui_test::MakeButton("Play");
    auto& change = button.GetGameObject().AddComponent<Zanto::ChangeSceneButton>();
    auto target = Named("BtnA");
    change.TargetSceneData = target;
    // Without this the button would go with its scene during the single load, and the second press
    // needs it.
    engine::DontDestroyOnLoad(button.GetGameObject());
    h.Step();
    button.Press();
    // The manager names the target as soon as the button is pressed; the scene itself becomes
    // active in the next step.
    EXPECT_EQ(manager->CurrentScene, target);
    h.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "BtnA");

    change.TargetSceneData = nullptr;
    button.Press();
    EXPECT_TRUE(h.Logs().Contains("Missing reference of: TargetSceneData."));
    EXPECT_EQ(manager->CurrentScene, target);
}

TEST_F(SceneButtons, ARadioGroupOfAdditiveButtonsFollowsTheLoadedScene) {
    // Gives the first additive load a current scene to replace; its removal is checked further
    // down.
    manager->LoadSingle(Named("BtnHome"));
    h.Step();
    std::map<std::string, std::shared_ptr<const Zanto::SceneData>> targets;
    std::vector<ChangeSceneButtonAdditive*> buttons;
    std::vector<std::string> calls;
    {
        // All tabs and the group sit in one scope, so the targets and listeners are in place
        // before anything wakes.
        engine::BuildScope scope;
        auto& bar = engine::GameObject::Create("TabBar");
        for (const char* name : {"BtnA", "BtnB", "BtnC"}) {
            engine::Button& button = ui_test::MakeButton(std::string("Tab") + name, &bar.GetTransform());
            auto& tab = button.GetGameObject().AddComponent<ChangeSceneButtonAdditive>();
            tab.TargetSceneData = targets[name] = Named(name);
            tab.OnSelect().Subscribe([&calls, name](Zanto::ISelectable&, bool on) {
                calls.push_back(std::string(name) + (on ? " on" : " off"));
            });
            buttons.push_back(&tab);
        }
        bar.AddComponent<Zanto::SingleSelectButtonController>();
        engine::DontDestroyOnLoad(bar);
    }
    h.Step();
    // Before the first frame each tab reports whether the previous scene is its target: none is.
    EXPECT_EQ(calls, (std::vector<std::string>{"BtnA off", "BtnB off", "BtnC off"}));

    calls.clear();
    buttons[1]->button->Press();
    // The press alone moves the selection: the pressed tab reports first, then the others, before
    // any frame has run.
    EXPECT_EQ(calls, (std::vector<std::string>{"BtnB on", "BtnA off", "BtnC off"}));
    calls.clear();
    // The list was cleared, so it holds only what the finished load caused: BtnA reports off, BtnB
    // reports on and the group answers with off for BtnA and BtnC, then BtnC gives its own off.
    ASSERT_TRUE(h.StepUntil([&] { return manager->CurrentScene == targets["BtnB"]; }, 1.0));
    // Told when the load finished; a tab's own "on" selects again through the group.
    EXPECT_EQ(calls, (std::vector<std::string>{"BtnA off", "BtnB on", "BtnA off", "BtnC off", "BtnC off"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "BtnB");
    // The new scene is already current here; the extra frames give the old one time to unload.
    h.Step(3);
    EXPECT_EQ(SceneManager::GetSceneByName("BtnHome"), nullptr);

    // A destroyed tab no longer listens.
    engine::DestroyImmediate(buttons[0]->GetGameObject());
    // Three tabs listened and one was destroyed at once, which leaves two without waiting for a
    // frame.
    const int listeners = manager->OnNewSceneLoaded.ListenerCount();
    EXPECT_EQ(listeners, 2);
}

} // namespace
