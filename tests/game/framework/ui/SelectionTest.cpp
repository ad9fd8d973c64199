/*
 * Checks selection buttons, alone and in a radio group, together with the feedback component and
 * the icon variant. SetSelection changes the state of the linked image button and raises OnSelect.
 * The group controller listens to its members and deselects the others when one is selected, and
 * the feedback component passes the selection on to an animator parameter and the log.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "game/framework/ui/selection/IconSelectionButton.h"
#include "game/framework/ui/selection/SelectionButton.h"
#include "game/framework/ui/selection/SelectionButtonFeedbacks.h"
#include "game/framework/ui/selection/SingleSelectButtonController.h"
#include "tests/game/framework/ui/UiTestObjects.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Zanto::ButtonState;

namespace {

struct Group {
    Zanto::SingleSelectButtonController* controller = nullptr;
    std::vector<Zanto::SelectionButton*> buttons;
};

// Three selection buttons under one radio group, built together as a scene would build them.
Group MakeGroup(std::vector<std::string>& calls) {
    Group g;
    engine::BuildScope scope;
    auto& root = engine::GameObject::Create("Group");
    for (int i = 0; i < 3; ++i) {
        auto& multi = ui_test::MakeMultiButton("Choice" + std::to_string(i),
                                               {ButtonState::Active, ButtonState::Inactive});
        multi.GetTransform().SetParent(&root.GetTransform());
        auto& selection = multi.GetGameObject().AddComponent<Zanto::SelectionButton>();
        selection.Button = engine::Ref<Zanto::MultipleImageButton>(multi);
        // The vector is captured by reference and the index by value, so all three buttons write
        // into one list that shows the order of calls across the group.
        selection.OnSelect().Subscribe([&calls, i](Zanto::ISelectable&, bool state) {
            calls.push_back(std::to_string(i) + (state ? " on" : " off"));
        });
        g.buttons.push_back(&selection);
    }
    g.buttons[2]->GetGameObject().SetActive(false); // inactive members belong to the group too
    // Added last, when the three buttons are already in place under the root to be collected.
    g.controller = &root.AddComponent<Zanto::SingleSelectButtonController>();
    return g;
}

TEST(SelectionButtons, SelectingOneInARadioGroupDeselectsTheOthers) {
    engine::testing::Harness h;
    std::vector<std::string> calls;
    Group g = MakeGroup(calls);
    ASSERT_EQ(g.controller->Selectables.size(), 3u);

    g.buttons[1]->SetSelection(true);
    // The selected button reports first, then the others in group order. They are told even though
    // they were never on, so a listener must expect an "off" without an earlier "on".
    EXPECT_EQ(calls, (std::vector<std::string>{"1 on", "0 off", "2 off"}));
    EXPECT_EQ(g.buttons[0]->Button->state, ButtonState::Inactive);
    EXPECT_EQ(g.buttons[1]->Button->state, ButtonState::Active);
    EXPECT_EQ(g.buttons[2]->Button->state, ButtonState::Inactive);

    calls.clear();
    g.buttons[1]->SetSelection(false); // a deselection alone touches no one else
    EXPECT_EQ(calls, (std::vector<std::string>{"1 off"}));

    // A member destroyed before the group is skipped, not called.
    engine::DestroyImmediate(g.buttons[0]->GetGameObject());
    calls.clear();
    g.buttons[2]->SetSelection(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"2 on", "1 off"}));
}

TEST(SelectionButtons, FeedbacksDriveTheAnimatorAndLogWhatTheyFind) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    auto& multi = ui_test::MakeMultiButton("Pick", {ButtonState::Active, ButtonState::Inactive});
    auto& go = multi.GetGameObject();
    auto& selection = go.AddComponent<Zanto::SelectionButton>();
    selection.Button = engine::Ref<Zanto::MultipleImageButton>(multi);
    // Has to come after the SelectionButton: it looks for a selectable on its own object as soon
    // as it is added, and the log line is there without a frame being stepped.
    auto& feedbacks = go.AddComponent<Zanto::SelectionButtonFeedbacks>();
    EXPECT_TRUE(
        h.Logs().Contains(engine::LogLevel::Info,
                          "Found ISelectable component from game object Pick. This script is good to go!"));

    // A missing animator costs only the animation: a warning is logged and the selection result is
    // still reported.
    selection.SetSelection(true); // no animator yet
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning,
                                  "Animator from game object Pick. No animations will be played"));
    EXPECT_TRUE(
        h.Logs().Contains("ISelectable component on game object named Pick was called. Result: True"));

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("selected", engine::AnimatorParameterType::Bool);
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(controller);
    feedbacks.anim = engine::Ref<engine::Animator>(animator);
    // Must match the bool parameter declared in the controller above.
    feedbacks.selectedBoolString = "selected";
    selection.SetSelection(true);
    EXPECT_TRUE(animator.GetBool("selected"));
    selection.SetSelection(false);
    EXPECT_FALSE(animator.GetBool("selected"));

    engine::DestroyImmediate(feedbacks);
    // It was the only listener, so zero shows that it unsubscribes when destroyed and leaves no
    // handler into a dead component.
    EXPECT_EQ(selection.OnSelect().ListenerCount(), 0);

    auto& lone = engine::GameObject::Create("Lonely");
    // With no selectable on the object the component only warns and stays idle.
    lone.AddComponent<Zanto::SelectionButtonFeedbacks>();
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "Failed to get ISelectable component from game "
                                                             "object Lonely. This script will do nothing!"));
}

TEST(SelectionButtons, AnIconButtonSetsEveryIcon) {
    engine::testing::Harness h;
    auto& go = engine::GameObject::Create("Icon");
    auto& button = go.AddComponent<Zanto::IconSelectionButton>();
    for (int i = 0; i < 2; ++i) {
        auto& child = engine::GameObject::Create("Img", &go.GetTransform());
        child.AddComponent<engine::RectTransform>();
        button.Icons.emplace_back(&child.AddComponent<engine::Image>());
    }
    auto sprite = std::make_shared<engine::Sprite>();
    // One call has to reach both images, and they share the given sprite rather than getting
    // copies.
    button.Setup(sprite);
    for (const auto& icon : button.Icons)
        EXPECT_EQ(icon->GetSprite(), sprite);
}

} // namespace
