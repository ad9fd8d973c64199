/*
 * Keeps one world under worldRoot and one chosen plot, and prices the Build button from that
 * choice. ShowWorld replaces the world and subscribes to its slots; a slot's choice reaches
 * Choose, which updates the button; a completed purchase constructs the chosen plot.
 */
#include "game/scenes/WorldBuildBinding.h"

#include "engine/core/World.h"
#include "game/meta/world/MetaWorldManager.h"

namespace Zanto {

void WorldBuildBinding::Start() {
    if (auto* buy = buildButton.Get()) {
        engine::Ref<WorldBuildBinding> self(this);
        buy->BuyConditions.push_back([self] { return self != nullptr && self->CanBuild(); });
        buy->OnPurchase.Subscribe([self](bool done) {
            WorldBuildBinding* binding = self.Get();
            if (!done || !binding || !binding->chosen) return;
            Pelko::MetaWorldController* world = binding->m_world.Get();
            if (!world) return;
            // ConstructBuilding may lead to another plot being selected, which changes chosen
            // through Choose. The copy tells the cases apart: if chosen is still the plot just
            // bought, nothing took its place.
            const auto bought = binding->chosen;
            world->ConstructBuilding(bought);
            // The last plot built selects nothing: nothing is left to sell.
            if (binding->chosen == bought) binding->Choose(nullptr);
        });
    }
    ShowWorld(Pelko::WorldState::Player);
}

bool WorldBuildBinding::CanBuild() const {
    if (visiting || !chosen) return false;
    const Pelko::MetaWorldController* world = m_world.Get();
    if (!world) return false;
    // The choice must belong to a slot of the current world, and that slot must have no State yet,
    // so a built plot can't be sold again.
    for (const auto& slot : world->Buildings)
        if (slot != nullptr && slot->Data == chosen && !slot->State) return true;
    return false;
}

void WorldBuildBinding::Choose(const std::shared_ptr<const Pelko::MetaWorldBuildingData>& data) {
    chosen = data;
    // One chosen plot at a time.
    if (Pelko::MetaWorldController* world = m_world.Get())
        for (auto& slot : world->Buildings)
            if (slot != nullptr && slot->Data != data && slot->ChooseToBuyButton != nullptr)
                slot->ChooseToBuyButton->SetSelection(false);
    if (auto* buy = buildButton.Get()) {
        buy->SetPrice(data ? data->cost : 0);
        // A full world of one's own has nothing to sell: the button goes.
        const Pelko::MetaWorldController* shown = m_world.Get();
        // On a rival's world the button stays active as an object, but CanBuild refuses while
        // visiting.
        buy->GetGameObject().SetActive(!(shown && shown->PlayerWorld && shown->IsFull()));
    }
}

void WorldBuildBinding::ShowWorld(Pelko::WorldState state) {
    Pelko::MetaWorldManager* manager = Pelko::MetaWorldManager::Instance.Get();
    engine::Transform* root = worldRoot.Get();
    if (!manager || !root) return;
    // Destroyed at once, before the new world is generated, so the two never share the root. The
    // choice is dropped too, as it belonged to the old world.
    if (Pelko::MetaWorldController* old = m_world.Get()) engine::DestroyImmediate(old->GetGameObject());
    chosen = nullptr;
    Pelko::MetaWorldController* world = manager->GenerateWorld(*root, state);
    if (!world) return;
    m_world = engine::Ref<Pelko::MetaWorldController>(world);
    engine::Ref<WorldBuildBinding> self(this);
    for (auto& slot : world->Buildings)
        if (slot != nullptr)
            slot->OnBuildingChosen.Subscribe([self](const auto& data) {
                if (auto* binding = self.Get()) binding->Choose(data);
            });
    if (state == Pelko::WorldState::Player) {
        // The slots must be subscribed before this call, because the pick comes back through
        // OnBuildingChosen and sets chosen. With nothing picked, Choose(nullptr) still sets the
        // price to 0 and refreshes the button.
        world->SelectCheapestBuilding();
        if (!chosen) Choose(nullptr);
    } else {
        Choose(nullptr);
    }
    if (auto* c = counter.Get()) c->Init(*world);
    if (engine::Label* owner = ownerText.Get())
        owner->SetText(state == Pelko::WorldState::Player ? manager->CurrentWorldConfig().WorldName
                                                          : world->Owner.Name + "'s world");
    if (engine::Label* visit = visitText.Get()) visit->SetText(visiting ? "My world" : "Visit rival");
}

void WorldBuildBinding::ToggleVisit() {
    // Flipped first, because ShowWorld reads the flag for the visit label.
    visiting = !visiting;
    ShowWorld(visiting ? Pelko::WorldState::Attack : Pelko::WorldState::Player);
}

} // namespace Zanto
