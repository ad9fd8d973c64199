/*
 * Fills a world's slots and tracks which are built. GenerateWorld sets up every slot, then either
 * restores the player's saved buildings or makes up a rival with a few random ones to attack.
 * Builds go through ConstructBuilding, which extends ActiveBuildings before telling listeners.
 * Attacks come back from the slots, which ask HasDefense for the outcome.
 */
#include "game/meta/world/MetaWorldController.h"

#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/storage/Assets.h"
#include "engine/storage/ConfigError.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/helpers/ListExtensions.h"
#include "game/meta/world/NameUtils.h"
#include "game/meta/world/PrefsSaves.h"

namespace Zanto::Pelko {

bool MetaWorldController::HasDefense() const {
    // A rival defends about half the time. The draw is new on each call, so ask once per attack.
    if (!PlayerWorld) return engine::Random::Value() > 0.5f;
    auto* store = Economy::CurrencyManager::Instance.Get();
    // This only checks that a shield is held; it does not spend one.
    return store && store->CanSpend(Economy::Currency::Shield, 1);
}

void MetaWorldController::GenerateWorld(bool playerWorld,
                                        const std::vector<std::shared_ptr<const MetaWorldBuildingData>>& data,
                                        const std::string& source) {
    // Checked before any slot is touched, because data[i] is read unchecked below. Five slots with
    // four buildings throw; with six, the last is ignored.
    if (data.size() < Buildings.size())
        throw engine::ConfigError(source, "buildingData",
                                  "needs one building per slot: " + std::to_string(Buildings.size()) +
                                      " slots, " + std::to_string(data.size()) + " buildings");
    PlayerWorld = playerWorld;
    ActiveBuildings.clear();
    for (size_t i = 0; i < Buildings.size(); ++i)
        if (MetaWorldBuilding* slot = Buildings[i].Get()) slot->Setup(*this, data[i], static_cast<int>(i));
    if (playerWorld)
        GeneratePlayerWorld();
    else
        GenerateRandom();
}

void MetaWorldController::GeneratePlayerWorld() {
    for (auto& ref : Buildings) {
        MetaWorldBuilding* slot = ref.Get();
        if (!slot) continue;
        // Setup has already given the slot its id, which the saved flag is looked up by.
        slot->SetState(PrefsSaves::GetPlayerWorldBuilding(WorldId, slot->Id));
        slot->DisableAttack();
        if (slot->State)
            ActiveBuildings.push_back(ref);
        else
            slot->SetChooseToBuy();
    }
}

void MetaWorldController::GenerateRandom() {
    Owner.Name = AINamesGenerator::NameUtils::GetRandomName();
    Owner.Icon = engine::Assets::LoadResource<PlayerIcons>("PlayerIcons/PlayerIcons")->MaleIcons.front();
    // The upper bound is excluded, so this gives 2 or 3.
    const int count = engine::Random::Range(2, 4);
    // After the shuffle the first entries are a random pick without repeats. Slot ids were set
    // earlier and do not follow the new order.
    ListExtensions::Shuffle(Buildings);
    for (auto& ref : Buildings)
        if (MetaWorldBuilding* slot = ref.Get()) {
            slot->SetState(false);
            slot->DisableAttack();
            if (slot->ChooseToBuyButton != nullptr) slot->ChooseToBuyButton->GetGameObject().SetActive(false);
        }
    // The second test covers small worlds: a draw of 3 with two slots fills two.
    for (int i = 0; i < count && i < static_cast<int>(Buildings.size()); ++i) {
        MetaWorldBuilding* slot = Buildings[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        slot->SetState(true);
        slot->SetManualAttack();
        slot->OnPlayerAttack.Subscribe([this] { PlayerTriedAttack(); });
        ActiveBuildings.push_back(Buildings[static_cast<size_t>(i)]);
    }
}

void MetaWorldController::BuildSlot(MetaWorldBuilding& slot) {
    slot.Build();
    ActiveBuildings.emplace_back(&slot);
}

void MetaWorldController::ConstructBuilding(const std::shared_ptr<const MetaWorldBuildingData>& data) {
    // A slot already built with that data is left alone: only an unbuilt one can be built.
    for (auto& ref : Buildings) {
        MetaWorldBuilding* slot = ref.Get();
        if (!slot || slot->Data != data || slot->State) continue;
        slot->Build();
        // Runs after Build has set State, so the slot just built cannot be chosen again.
        SelectCheapestBuilding();
        ActiveBuildings.push_back(ref);
        // Raised after the list has grown, since the buildings counter reads its size in the
        // handler.
        OnPlayerBuildingBuilt.Invoke();
        return;
    }
}

void MetaWorldController::ConstructBuilding() {
    for (auto& ref : Buildings)
        if (MetaWorldBuilding* slot = ref.Get(); slot && !slot->State) {
            BuildSlot(*slot);
            OnPlayerBuildingBuilt.Invoke();
            return;
        }
}

void MetaWorldController::SelectCheapestBuilding() {
    MetaWorldBuilding* cheapest = nullptr;
    for (auto& ref : Buildings)
        if (MetaWorldBuilding* slot = ref.Get(); slot && !slot->State)
            if (!cheapest || slot->Data->cost < cheapest->Data->cost) cheapest = slot;
    if (cheapest) cheapest->BuildingChosen();
}

bool MetaWorldController::IsFull() const {
    // Empty references are skipped, so a world with no live slots counts as full.
    for (const auto& ref : Buildings)
        if (ref != nullptr && !ref->State) return false;
    return true;
}

void MetaWorldController::PlayerTriedAttack() {
    for (auto& ref : Buildings)
        if (MetaWorldBuilding* slot = ref.Get()) slot->DisableAttack();
}

void MetaWorldController::Close() {
    engine::Destroy(GetGameObject());
}

} // namespace Zanto::Pelko
