/*
 * Tests the slot machines from the weighted draw and strip arithmetic up to whole spins. The scene
 * tests share one result controller between two machines: a spin takes its symbols from a queued
 * forcing hook or a random draw, the reels run, and the reward is paid into the currency store.
 * The controller being shared is why the tests watch that one machine's spin leaves the other
 * alone.
 */
#include "game/meta/slots/SlotMachineController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/storage/ConfigError.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/meta/slots/SlotMachineActions.h"
#include "game/meta/slots/SlotMachineProvider.h"
#include "game/meta/slots/SlotMachineResultController.h"
#include "game/meta/slots/SpinCounterController.h"
#include "game/scenes/LaunchScene.h"

#include <gtest/gtest.h>
#include <string>

using namespace Zanto::Pelko;

// Draw r picks the first entry whose running total reaches it. Weights 5, 3 and 2 give totals 5, 8
// and 10, so r = 5 still gives a, 6 gives b and 9 gives c.
TEST(SlotWeights, DrawsWalkTheRunningTotal) {
    SlotsWeightsSettings weights;
    auto a = std::make_shared<SlotMachineSlotData>(), b = std::make_shared<SlotMachineSlotData>(),
         c = std::make_shared<SlotMachineSlotData>();
    weights.datasWeights = {{a, 5}, {b, 3}, {c, 2}};
    for (int r = 1; r <= 10; ++r) {
        const SlotDataPtr expected = r <= 5 ? a : r <= 8 ? b : c;
        EXPECT_EQ(weights.DataForDraw(r), expected) << r;
    }
    // With nothing to weigh there is no draw to make, so the result is null and callers must
    // expect it.
    SlotsWeightsSettings empty;
    EXPECT_EQ(empty.GetRandomDataFromContainer(), nullptr);
}

TEST(SlotGeometry, FiveSymbolsOfHalfHeightFiftyWithSpacingTen) {
    // Half height 50 and spacing 10 put slots 110 apart, and eight of them span 8 × 100 + 7 × 10 =
    // 870. The limits lie 550 apart, five steps of 110, which is one full round of five symbols.
    const StripGeometry g = StripGeometry::For(8, 50, 10);
    EXPECT_FLOAT_EQ(g.layoutHeight, 870);
    EXPECT_FLOAT_EQ(g.minY, -275);
    EXPECT_FLOAT_EQ(g.maxY, 275);
    // Targets are measured from the strip's middle at slot 3.5: (5 - 3.5) × 110 = 165 and (2 -
    // 3.5) × 110 = -165.
    EXPECT_FLOAT_EQ(g.TargetFor(5), 165); // index 0 found in its repeat at slot 5
    EXPECT_FLOAT_EQ(g.TargetFor(2), -165);
    EXPECT_FLOAT_EQ(SpinCounterController::Fraction(3, 5), 0.6f);
    // A total of zero gives 0 and does not divide.
    EXPECT_FLOAT_EQ(SpinCounterController::Fraction(3, 0), 0.0f);
}

namespace {

// Two machines of three reels over symbols written per test, after the real launch services.
class SlotMachinesTest : public ::testing::Test {
protected:
    // Fills the statics before the scene loads, because the scene builder captures nothing and
    // reads them. The launch scene comes first so that the currency store exists, and the last
    // steps let the machines build their reels before a test looks at them.
    void Build(int symbols) {
        auto container = std::make_shared<SlotDatasContainer>();
        for (int i = 0; i < symbols; ++i)
            container->slotDatas.push_back(std::make_shared<SlotMachineSlotData>());
        auto config = std::make_shared<SlotMachineConfig>();
        config->allSlotDatas = container;
        config->rowTemplate = "SlotReel";
        config->numberOfSpins = 1;
        config->BaseReward = 10;
        s_config = config;
        s_weights = std::make_shared<SlotsWeightsSettings>();
        for (const auto& symbol : container->slotDatas)
            s_weights->datasWeights.push_back({symbol, 1});
        h.LoadScene(Zanto::LaunchScene::kName);
        h.Step();
        engine::Scenes::Register("SlotMachinesTest", [] {
            engine::GameObject::Create("SlotMachineProvider").AddComponent<SlotMachineProvider>();
            engine::GameObject::Create("SlotMachineResultController")
                .AddComponent<SlotMachineResultController>()
                .TargetWeightSettings = s_weights;
            auto& canvas = engine::GameObject::Create("Canvas");
            canvas.AddComponent<engine::Canvas>();
            for (const char* name : {"First", "Second"}) {
                auto& go = engine::GameObject::Create(name, &canvas.GetTransform());
                go.AddComponent<engine::RectTransform>();
                auto& machine = go.AddComponent<SlotMachineController>();
                machine.Config = s_config;
                machine.Weights = s_weights;
                machine.rowsLayoutGroup = go.GetTransform();
            }
            engine::GameObject::Create("Actions").AddComponent<SlotMachineActions>();
        });
        engine::SceneManager::LoadSingle("SlotMachinesTest");
        h.Step(3);
        for (auto* m : engine::FindObjectsOfType<SlotMachineController>())
            machines.push_back(m);
    }
    int Coins() {
        return Zanto::Economy::CurrencyManager::Instance->GetAmountOf(Zanto::Economy::Currency::Coins);
    }

    static inline std::shared_ptr<SlotMachineConfig> s_config;
    static inline std::shared_ptr<SlotsWeightsSettings> s_weights;
    engine::testing::Harness h;
    std::vector<SlotMachineController*> machines;
};

} // namespace

// Two symbols repeat as 0, 1, 0, 1, 0, so slot k must hold the same data object as slot k % 2.
TEST_F(SlotMachinesTest, TwoSymbolsFillFiveSlotsOnEveryReelInOrder) {
    Build(2);
    ASSERT_EQ(machines.size(), 2u);
    for (auto& row : machines[0]->rows) {
        ASSERT_EQ(row->slots.size(), 5u);
        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ(row->slots[k]->currentData, row->slots[k % 2]->currentData);
    }
}

TEST_F(SlotMachinesTest, EachMachineEndsOnItsOwnReelsAndAMismatchPaysTheBaseRewardOnce) {
    Build(3);
    const int before = Coins();
    auto* results = SlotMachineResultController::Instance.Get();
    const auto& symbols = s_config->allSlotDatas->slotDatas;
    results->forcingMethods.push_back([&](std::vector<SlotDataPtr>& out) {
        out = {symbols[0], symbols[1], symbols[0]};
    });
    machines[1]->StartSpin();
    // One second in, the spin is still running, which shows that canSpin is held per machine
    // although both share one config.
    h.StepSeconds(1.0);
    EXPECT_FALSE(machines[1]->canSpin);
    EXPECT_TRUE(machines[0]->canSpin);
    h.StepUntil([&] { return machines[1]->canSpin; }, 10.0);
    EXPECT_TRUE(machines[0]->canSpin);
    // Exactly 10: had the idle machine answered the shared result as well, the rise would be 20.
    EXPECT_EQ(Coins(), before + 10);
    EXPECT_TRUE(results->forcingMethods.empty());

    // A full line runs the symbol's own action, which pays nothing for the game's symbols.
    results->forcingMethods.push_back([&](std::vector<SlotDataPtr>& out) {
        out = {symbols[2], symbols[2], symbols[2]};
    });
    machines[1]->StartSpin();
    h.StepUntil([&] { return machines[1]->canSpin; }, 10.0);
    // Unchanged since the first spin, so a full line skips the base reward too.
    EXPECT_EQ(Coins(), before + 10);
    // A forced result shorter than the reels is no result: a random one is drawn and the hook stays queued.
    results->forcingMethods.push_back([&](std::vector<SlotDataPtr>& out) { out = {symbols[0]}; });
    machines[1]->StartSpin();
    // Checked without a step in between, so StartSpin must settle the result before it returns.
    EXPECT_EQ(results->forcingMethods.size(), 1u);
    EXPECT_EQ(results->datasToGive.size(), 3u);
}

TEST_F(SlotMachinesTest, WeightsForSymbolsOutsideTheMachineAreRefused) {
    SlotDatasContainer container;
    container.slotDatas.push_back(std::make_shared<SlotMachineSlotData>());
    SlotsWeightsSettings weights;
    // Both symbols are default-built and alike in content, so the refusal rests on identity: a
    // weight must point to the very object the container holds.
    weights.datasWeights.push_back({std::make_shared<SlotMachineSlotData>(), 1});
    EXPECT_THROW(weights.CheckAgainst(container), engine::ConfigError);
}
