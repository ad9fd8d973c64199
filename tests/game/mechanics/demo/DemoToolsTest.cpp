/*
 * Checks the state machine, the joint chain pieces and the coin adjuster. The state machine tests
 * use states that write their enter, tick and exit calls into a shared list, so exact call order
 * can be compared, while the fixture collects the ids raised by OnStateChange. The remaining tests
 * build objects under a Harness, call the component directly and read the result back from the
 * object, a second shared list or the currency store.
 */
#include "game/mechanics/demo/CurrencyAdjusterTest.h"
#include "game/mechanics/demo/JointCreator.h"
#include "game/mechanics/demo/JointPiece.h"
#include "game/mechanics/demo/StateMachine.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Harness.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/scenes/LaunchScene.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace demo_tools_test {

using Zanto::IState;
using Zanto::StateMachine;

// Shared by the states of whichever machine runs them, so a test with two machines gets their
// calls mixed in one list.
std::vector<std::string> g_calls;

struct Named : IState {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string name;
    void Tick(StateMachine&) override { g_calls.push_back("tick " + name); }
    void EnterState(StateMachine&) override { g_calls.push_back("enter " + name); }
    void ExitState(StateMachine&) override { g_calls.push_back("exit " + name); }
    void OnInteract(StateMachine&) override {}
};
// Adds no behaviour. The separate class matters because CurrentStateType is compared by typeid,
// which could not tell two plain Named states apart.
struct Idle : Named {
    using Named::Named;
};
struct Walk : Named {
    using Named::Named;
};
struct Fall : Named {
    using Named::Named;
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list outlives a test, so calls left by an earlier one would break the exact
        // comparisons.
        g_calls.clear();
        // The order here gives the ids used by number in the tests: idle 0, walk 1, fall 2.
        machine.AddStates(std::vector<std::shared_ptr<IState>>{idle, walk, fall});
        machine.OnStateChange.Subscribe([this](int id) { changes.push_back(id); });
    }
    std::shared_ptr<IState> idle = std::make_shared<Idle>("idle");
    std::shared_ptr<IState> walk = std::make_shared<Walk>("walk");
    std::shared_ptr<IState> fall = std::make_shared<Fall>("fall");
    StateMachine machine;
    std::vector<int> changes;
};

TEST_F(StateMachineTest, StatesAreNumberedInOrderAndTheCurrentOneIsNotReentered) {
    EXPECT_EQ(machine.FindStateID(idle.get()), 0);
    EXPECT_EQ(machine.FindStateID(walk.get()), 1);
    EXPECT_EQ(machine.FindStateID(fall.get()), 2);
    EXPECT_EQ(machine.GetState(2), fall);
    EXPECT_EQ(machine.GetState(7), nullptr);

    // Three calls but one entry: id 1 enters walk, walk is then already current and the flag is
    // false, and id 9 belongs to no state.
    machine.SetState(1, false);
    machine.SetState(walk, false);
    machine.SetState(9, false);
    EXPECT_EQ(g_calls, std::vector<std::string>{"enter walk"});
    // With true the current state is left and entered again, and the event is raised a second time
    // with the same id, hence {1, 1} below.
    machine.SetState(walk, true);
    const std::vector<std::string> restarted{"enter walk", "exit walk", "enter walk"};
    EXPECT_EQ(g_calls, restarted);
    EXPECT_EQ(changes, (std::vector<int>{1, 1}));
    EXPECT_EQ(*machine.CurrentStateType(), typeid(Walk));
}

TEST_F(StateMachineTest, TransitionsAddedAfterEnteringAStateCountAndAnyTransitionsComeFirst) {
    machine.SetState(idle, false);
    bool go = false, falling = false;
    // The condition holds go by reference, so flipping the local variable is enough to open the
    // transition at the next Tick.
    machine.AddTransition(idle, walk, [&] { return go; });
    machine.Tick();
    EXPECT_EQ(machine.GetCurrentStateID(), 0);
    go = true;
    machine.Tick();
    EXPECT_EQ(machine.GetCurrentStateID(), 1);

    // Both new transitions are open at the next Tick, walk to idle and any to fall. Ending in 2
    // rather than 0 shows which kind is asked first.
    machine.AddTransition(walk, idle, [] { return true; });
    machine.AddAnyTransition(fall, [&] { return falling; });
    falling = true;
    g_calls.clear();
    machine.Tick();
    EXPECT_EQ(machine.GetCurrentStateID(), 2);
    // The state just entered is ticked within the same Tick, and the one just left is not.
    const std::vector<std::string> expected{"exit walk", "enter fall", "tick fall"};
    EXPECT_EQ(g_calls, expected);
    // A transition to the current state does not restart it.
    machine.Tick();
    EXPECT_EQ(g_calls.back(), "tick fall");
    EXPECT_EQ(changes, (std::vector<int>{0, 1, 2}));
}

TEST_F(StateMachineTest, TransitionsBelongToOneMachine) {
    StateMachine other;
    auto lone = std::make_shared<Idle>("lone");
    // lone and idle have the same class and both get id 0, so transitions stored by type or number
    // across machines would move this one too.
    other.AddState(lone);
    other.SetState(lone, false);
    machine.SetState(idle, false);
    machine.AddTransition(idle, walk, [] { return true; });
    // Same class, other machine: it has no transitions of its own, whatever this one was given.
    other.Tick();
    EXPECT_EQ(other.GetCurrentState(), lone);
    machine.Tick();
    EXPECT_EQ(machine.GetCurrentState(), walk);
}

std::vector<std::string> g_destroyed;
struct RecordedPiece : Zanto::JointPiece {
    void OnDestroy() override { g_destroyed.push_back(GetGameObject().Name()); }
};

TEST(DemoToolsTest, DestroyChainTakesThePiecesDownLastToFirst) {
    engine::testing::Harness h;
    g_destroyed.clear();
    auto& creator = engine::GameObject::Create("Chain").AddComponent<Zanto::JointCreator>();
    for (const char* name : {"A", "B", "C"})
        creator.chainsCreated.emplace_back(&engine::GameObject::Create(name).AddComponent<RecordedPiece>());
    // A null entry between A and B: the destruction has to step over it, keep the order of the
    // others and still raise its event once.
    creator.chainsCreated.insert(creator.chainsCreated.begin() + 1, nullptr);
    int raised = 0;
    creator.OnChainDestroyed.Subscribe([&] { ++raised; });
    creator.DestroyChain();
    h.Step();
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_TRUE(creator.chainsCreated.empty());
    EXPECT_EQ(raised, 1);
}

TEST(DemoToolsTest, AnAnchorPieceIsHiddenFixedAndUntouchable) {
    engine::testing::Harness h;
    auto& object = engine::GameObject::Create("Anchor");
    auto& piece = object.AddComponent<Zanto::JointPiece>();
    piece.jointSprite = &object.AddComponent<engine::SpriteRenderer>();
    piece.rig = &object.AddComponent<engine::Rigidbody2D>();
    piece.coll = &object.AddComponent<engine::BoxCollider2D>();
    piece.AnchorSetup();
    EXPECT_FALSE(piece.jointSprite->Enabled());
    EXPECT_FALSE(piece.coll->Enabled());
    EXPECT_EQ(piece.rig->GravityScale(), 0.0f);
}

TEST(DemoToolsTest, TheCurrencyAdjusterAddsAndSpendsCoins) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true);
    h.LoadScene(Zanto::LaunchScene::kName);
    auto* store = Zanto::Economy::CurrencyManager::Instance.Get();
    ASSERT_NE(store, nullptr);
    auto& adjuster = engine::GameObject::Create("Adjuster").AddComponent<Zanto::CurrencyAdjusterTest>();
    adjuster.amount = 25;
    // Later amounts are compared with this balance, so the test does not depend on how many coins
    // the scene starts with.
    const int start = store->GetAmountOf(Zanto::Economy::Currency::Coins);
    adjuster.AddCurrency();
    EXPECT_EQ(store->GetAmountOf(Zanto::Economy::Currency::Coins), start + 25);
    adjuster.RemoveCurrency();
    // One add and two removals of 25 leave the balance 25 lower: from 100 it would go to 125, 100
    // and then 75.
    adjuster.RemoveCurrency();
    EXPECT_EQ(store->GetAmountOf(Zanto::Economy::Currency::Coins), start - 25);
}

} // namespace demo_tools_test
