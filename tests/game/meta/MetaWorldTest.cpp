/*
 * Opens the world screen through the launch scene and checks building, being attacked and visiting
 * rivals, then tests the data check on a bare controller. Open must come first in each fixture
 * test, because it sets the world pointer that the helpers use. Results are read both from the
 * live slots and from the saved values, as the player's buildings persist and a rival's do not.
 */
#include "game/meta/world/MetaWorldManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/ConfigError.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/meta/world/MetaBuildingsCounter.h"
#include "game/meta/world/PrefsSaves.h"
#include "game/scenes/LaunchScene.h"
#include "game/scenes/MetaWorldScene.h"
#include "game/scenes/WorldBuildBinding.h"

#include <gtest/gtest.h>
#include <set>

using namespace Zanto::Pelko;

namespace {

// The shipped world (six slots costing 50, 30, 80, 60, 30, 120) on the real world screen.
class MetaWorldTest : public ::testing::Test {
protected:
    // The level file is written before the launch scene loads. That scene is given a few frames
    // before the world scene replaces it, and the controller is fetched last, once the world scene
    // has run.
    void Open() {
        engine::PersistentData::WriteAllText(
            h.DataFolder() / "Levels/VantorLevels.json",
            R"({"_levelIndex":1,"_highestLevelIndex":1,"_shownLevelIndex":2})");
        h.LoadScene(Zanto::LaunchScene::kName);
        h.Step(4);
        engine::SceneManager::LoadSingle(Zanto::MetaWorldScene::kName);
        h.Step(2);
        world = MetaWorldManager::Instance->CurrentWorldController.Get();
        ASSERT_NE(world, nullptr);
    }
    MetaWorldBuilding& Slot(int i) { return *world->Buildings[static_cast<size_t>(i)]; }
    // A slot counts as selected when its choose button is in the Active state.
    bool Selected(int i) { return Slot(i).ChooseToBuyButton->Button->state == Zanto::ButtonState::Active; }
    Zanto::Economy::CurrencyManager& Store() { return *Zanto::Economy::CurrencyManager::Instance; }

    engine::testing::Harness h;
    MetaWorldController* world = nullptr;
};

} // namespace

TEST_F(MetaWorldTest, BuildingTheCheapestSelectsTheNextCheapestAndSavesTheSlot) {
    Open();
    EXPECT_EQ(world->ActiveBuildings.size(), 0u);
    EXPECT_TRUE(Selected(1)); // 30 at slot 1 before the other 30 at slot 4
    // With slot 1 built, the cheapest one left is the other 30, at slot 4.
    world->ConstructBuilding(Slot(1).Data);
    EXPECT_TRUE(Slot(1).State);
    EXPECT_EQ(engine::Preferences::GetInt("PLAYER_WORLD_0_1", 0), 1);
    EXPECT_TRUE(Selected(4));
    // Slot 3 by its data; building data already built changes nothing.
    world->ConstructBuilding(Slot(3).Data);
    EXPECT_EQ(engine::Preferences::GetInt("PLAYER_WORLD_0_3", 0), 1);
    world->ConstructBuilding(Slot(3).Data);
    // Three calls, two buildings: the repeated one for slot 3 added no second entry.
    EXPECT_EQ(world->ActiveBuildings.size(), 2u);
    auto* counter = engine::FindObjectOfType<MetaBuildingsCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->counterText->Text(), "2/6");
    EXPECT_FALSE(world->IsFull());
}

TEST_F(MetaWorldTest, AnAttackSpendsAShieldElseKnocksDownOneBuiltSlot) {
    Open();
    // Both slots are marked as built directly in the saves, without ConstructBuilding, and the
    // outcome is read back from there too.
    PrefsSaves::SavePlayerWorldBuilding(0, 1, true);
    PrefsSaves::SavePlayerWorldBuilding(0, 4, true);
    Store().AddCurrency(Zanto::Economy::Currency::Shield, 1);
    MetaWorldManager::Instance->GetAttacked();
    // The shield takes the first attack: its count drops from 1 to 0 and both slots stay built.
    EXPECT_EQ(Store().GetAmountOf(Zanto::Economy::Currency::Shield), 0);
    EXPECT_TRUE(PrefsSaves::GetPlayerWorldBuilding(0, 1) && PrefsSaves::GetPlayerWorldBuilding(0, 4));
    EXPECT_TRUE(h.Logs().Contains("SHIELD ACTIVATED!"));
    MetaWorldManager::Instance->GetAttacked();
    // Unequal flags mean exactly one of the two still stands; which one was hit doesn't matter.
    EXPECT_NE(PrefsSaves::GetPlayerWorldBuilding(0, 1), PrefsSaves::GetPlayerWorldBuilding(0, 4));
}

TEST_F(MetaWorldTest, ARivalHasTwoOrThreeBuildingsAndOneAttackPerVisit) {
    Open();
    auto* binding = engine::FindObjectOfType<Zanto::WorldBuildBinding>();
    ASSERT_NE(binding, nullptr);
    // Collects the building counts seen over the visits, so the check after the loop can require
    // that both 2 and 3 turned up.
    std::set<size_t> counts;
    for (int visit = 0; visit < 12; ++visit) {
        binding->ToggleVisit();
        // Fetched again after each toggle, since the visit changes the current controller and the
        // pointer from Open would be out of date.
        world = MetaWorldManager::Instance->CurrentWorldController.Get();
        ASSERT_NE(world, nullptr);
        EXPECT_FALSE(world->PlayerWorld);
        const size_t built = world->ActiveBuildings.size();
        EXPECT_TRUE(built == 2 || built == 3) << built;
        counts.insert(built);
        for (auto& slot : world->ActiveBuildings)
            EXPECT_TRUE(slot->ManualAttackButton->GetGameObject().ActiveSelf());
        // One attack uses up the visit, so the loop below expects the button hidden on all the
        // slots, not just on the one attacked.
        world->ActiveBuildings.front()->CheckForDefense();
        for (auto& slot : world->Buildings)
            EXPECT_FALSE(slot->ManualAttackButton->GetGameObject().ActiveSelf());
        // The second toggle ends the visit, so the next pass starts from the player's own world.
        binding->ToggleVisit();
    }
    EXPECT_EQ(counts.size(), 2u);
    // Nothing of a rival's world is saved.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(PrefsSaves::GetPlayerWorldBuilding(0, i));
}

TEST(MetaWorldData, FewerBuildingsThanSlotsAreRefused) {
    engine::testing::Harness h;
    auto& go = engine::GameObject::Create("World");
    auto& world = go.AddComponent<MetaWorldController>();
    auto& slot = engine::GameObject::Create("Slot", &go.GetTransform()).AddComponent<MetaWorldBuilding>();
    // The same slot entered twice is enough, because the refusal depends on having two slots
    // against one building.
    world.Buildings.emplace_back(&slot);
    world.Buildings.emplace_back(&slot);
    std::vector<std::shared_ptr<const MetaWorldBuildingData>> one{std::make_shared<MetaWorldBuildingData>()};
    EXPECT_THROW(world.GenerateWorld(true, one, "Meta/World/Test.json"), engine::ConfigError);
    // The key holds the world number first, then the slot.
    EXPECT_EQ(PrefsSaves::PlayerWorldKey(0, 3), "PLAYER_WORLD_0_3");
}
