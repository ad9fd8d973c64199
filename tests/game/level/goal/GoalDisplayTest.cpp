/*
 * Follows collect goals from the level's rows to the slots on the in-level screen. Start hands the
 * rows to the goal manager, UpdateProgress counts a collected piece, and a landing UI particle
 * brings the slot's text and fill up to that count. Counting and showing are therefore separate
 * steps, and most tests check the state between them. A row without a kind stands for the total
 * over all kinds.
 */
#include "game/level/goal/GoalManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/Assets.h"
#include "engine/storage/ConfigError.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "game/board/effects/FlyingUIParticles.h"
#include "game/board/effects/VfxFactory.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/level/windows/VantorInGameScreenWindow.h"
#include "game/scenes/GamePictures.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using Zanto::Vantor::GoalElementUI;
using Zanto::Vantor::GoalManager;
using Zanto::Vantor::GoalType;
using Zanto::Vantor::LevelDataSO;
using Zanto::Vantor::TileTypeGoal;
using Zanto::Vantor::TileTypeRef;
using Zanto::Vantor::TileTypeSO;
using Zanto::Vantor::VantorInGameScreenWindow;

namespace {

// Each call makes a new object, and kinds are compared by address, so two calls with one name
// would give two different goals.
TileTypeRef Kind(const char* name) {
    auto kind = std::make_shared<TileTypeSO>();
    kind->typeName = name;
    kind->pieceMaterial = engine::Material::Create(name);
    return kind;
}

// The goals with the real in-level screen (three slots) and the effect pools, without a board.
struct GoalDisplay : ::testing::Test {
    engine::testing::Harness h;
    TileTypeRef red = Kind("Red"), blue = Kind("Blue"), green = Kind("Green"), yellow = Kind("Yellow");
    std::shared_ptr<LevelDataSO> level = std::make_shared<LevelDataSO>();
    GoalManager* goals = nullptr;
    VantorInGameScreenWindow* screen = nullptr;

    // The order matters: the screen and the effects both need the canvas as parent, and the goal
    // manager needs the screen before Start is called.
    void SetUp() override {
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        screen = engine::Instantiate("VantorInGameScreen", &canvas.GetTransform())
                     ->GetComponent<VantorInGameScreenWindow>();
        auto settings = std::make_shared<Zanto::Vantor::GameplaySettingSO>();
        // Names the template that the particles flying to the slots are made from.
        settings->uiProjectile = "FxUIProjectile";
        engine::GameObject::Create("Vfx").AddComponent<Zanto::Vantor::VfxFactory>().Initialize(
            settings, &canvas.GetTransform());
        goals = &engine::GameObject::Create("Goals").AddComponent<GoalManager>();
        goals->m_vantorInGameScreenWindow = engine::Ref<VantorInGameScreenWindow>(screen);
    }
    // Replaces collectGoals and leaves the rest of the level alone, so a test can set other fields
    // such as goalList beforehand. Subscribe to events before calling it, because goals can
    // complete during set-up.
    void Start(std::vector<TileTypeGoal> rows) {
        level->collectGoals = std::move(rows);
        goals->InitializeManager(level);
    }
    // Slots are numbered from 0 to 2; the index is not checked here.
    GoalElementUI& Slot(int i) { return *screen->goalElementUI[static_cast<std::size_t>(i)]; }
    // Sends one particle and waits a second, long enough for it to arrive. It does not count
    // progress; that takes UpdateProgress.
    void Land(const TileTypeRef& kind) {
        goals->SpawnGoalUIParticle(kind, {0, 0, 0});
        h.StepSeconds(1.0);
    }
};

TEST_F(GoalDisplay, RowsOfOneKindMergeEmptyGoalsAreDoneAndGoalsBeyondTheSlotsStillCount) {
    std::vector<TileTypeRef> completedAtSetUp;
    // Must come before Start: the blue goal of 0 completes while the goals are being set up.
    goals->OnGoalCompleteEvent.Subscribe([&](const TileTypeRef& kind) { completedAtSetUp.push_back(kind); });
    // The red rows merge to 3 + 2 = 5 in slot 0, the total of 4 takes slot 1, and blue needs no
    // slot as it is already done. Green gets slot 2, which leaves yellow asking for slot 3 on a
    // screen with three.
    Start({{red, 3}, {nullptr, 4}, {blue, 0}, {red, 2}, {green, 1}, {yellow, 1}});

    EXPECT_EQ(goals->GoalsRemaining(), 4); // red 5, the total, green, yellow
    EXPECT_EQ(completedAtSetUp, std::vector<TileTypeRef>{blue});
    EXPECT_EQ(Slot(0).goalCounterText->Text(), "0/5");
    EXPECT_EQ(Slot(1).goalCounterText->Text(), "0/4");
    EXPECT_EQ(goals->TotalGoalElement(), &Slot(1));
    EXPECT_EQ(Slot(2).goalCounterText->Text(), "0/1");
    EXPECT_TRUE(h.Logs().Contains("No goal slot 3"));
    EXPECT_EQ(goals->GoalElementOf(yellow), nullptr);

    // Brings the yellow goal from 0 to its 1, so the remaining goals fall from 4 to 3.
    goals->UpdateProgress(yellow); // counted without a slot to show it
    EXPECT_EQ(goals->GoalsRemaining(), 3);
}

TEST_F(GoalDisplay, ASlotShowsTheCountOnlyWhenAParticleLands) {
    Start({{red, 5}, {nullptr, 4}});
    // Two pieces are counted, yet the slot must go on showing 0/5 until something lands.
    goals->UpdateProgress(red);
    goals->UpdateProgress(red);
    EXPECT_EQ(Slot(0).goalCounterText->Text(), "0/5");
    EXPECT_FLOAT_EQ(Slot(0).goalFill->FillAmount(), 0.0f);

    // One particle shows both pieces: the slot takes over the current count, 2 of 5 or a fill of
    // 0.4, instead of adding one per particle.
    Land(red);
    EXPECT_EQ(Slot(0).goalCounterText->Text(), "2/5");
    EXPECT_FLOAT_EQ(Slot(0).goalFill->FillAmount(), 0.4f);
    // The total has a particle of its own. Both red pieces were already counted towards it, so it
    // goes straight to 2/4.
    goals->SpawnTotalGoalUIParticle(red, {0, 0, 0});
    h.StepSeconds(1.0);
    EXPECT_EQ(Slot(1).goalCounterText->Text(), "2/4");
}

TEST_F(GoalDisplay, TheFirstParticleAfterCompletionShowsTheEndAndTheSlotTakesNoMore) {
    Start({{green, 1}, {nullptr, 1}});
    goals->UpdateProgress(green); // completes both
    Land(green);
    EXPECT_TRUE(Slot(0).IsComplete());
    // The lookup stops returning a slot once that slot has shown its end, so later particles have
    // no target there.
    EXPECT_EQ(goals->GoalElementOf(green), nullptr);
    goals->SpawnTotalGoalUIParticle(green, {0, 0, 0});
    h.StepSeconds(1.0);
    EXPECT_TRUE(Slot(1).IsComplete());
    EXPECT_EQ(Slot(1).goalCounterText->Text(), "1/1");
}

// A slot's picture and the particles flying to it show the goal's kind: a colour as a tile of that colour,
// ice as ice.
TEST_F(GoalDisplay, EachGoalKindIsShownAsItselfOnItsSlotAndItsParticles) {
    const auto blueTiles = engine::Assets::Load<TileTypeSO>("Board/Tiles/Blue");
    const auto ice = engine::Assets::Load<TileTypeSO>("Board/Tiles/Ice");
    Start({{blueTiles, 3}, {ice, 2}});
    struct Case {
        int slot;
        TileTypeRef kind;
        std::string picture;
        engine::Color tint;
    };
    // A coloured tile shares one picture and takes its tint from the piece material; ice has its
    // own picture and is left white.
    const Case cases[] = {
        {0, blueTiles, Zanto::GamePictures::kGoalTile, blueTiles->pieceMaterial->GetColor()},
        {1, ice, Zanto::GamePictures::kGoalIce, engine::Color::White()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const engine::Image& image = *Slot(c.slot).goalImage;
        // Stops the test here if there is no sprite, since the next line dereferences it.
        ASSERT_TRUE(image.GetSprite());
        EXPECT_EQ(image.GetSprite()->name, c.picture);
        EXPECT_EQ(image.GetColor(), c.tint);
        goals->SpawnGoalUIParticle(c.kind, {0, 0, 0});
        bool flying = false;
        // Looks before any step, while the new particle is still on its way. Other flights may
        // exist, so one that matches both picture and tint is enough.
        for (auto* flight : engine::FindObjectsOfType<Zanto::Vantor::FlyingUIParticles>())
            flying = flying || (flight->icon && flight->icon->GetSprite()->name == c.picture &&
                                flight->icon->GetColor() == c.tint);
        EXPECT_TRUE(flying);
        // Lets this flight end before the next case looks for its own.
        h.StepSeconds(1.0);
    }
}

TEST_F(GoalDisplay, AGoalRowThatBecameNoKindIsABrokenLevel) {
    // goalList asks for a rock blocker while the collect row has no kind. Without this entry the
    // same row would be read as a total goal of 3, so the mismatch has to be refused instead.
    level->goalList = {{GoalType::RockBlocker, 3}};
    EXPECT_THROW(Start({{nullptr, 3}}), engine::ConfigError);
}

} // namespace
