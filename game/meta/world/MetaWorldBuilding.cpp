#include "game/meta/world/MetaWorldBuilding.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/text/Icons.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "game/meta/world/MetaWorldController.h"
#include "game/meta/world/PrefsSaves.h"

namespace Zanto::Pelko {

void MetaWorldBuilding::Setup(MetaWorldController& owner,
                              const std::shared_ptr<const MetaWorldBuildingData>& data, int id) {
    controller = engine::Ref<MetaWorldController>(owner);
    Data = data;
    Id = id;
    if (IconSelectionButton* choice = ChooseToBuyButton.Get(); choice && !data->icon.empty())
        choice->Setup(engine::Icons::MakeSprite(data->icon));
    if (engine::GameObject* old = model.Get()) engine::DestroyImmediate(*old);
    if (engine::GameObject* created =
            engine::Instantiate(data->template_, &GetTransform(), GetTransform().Position()))
        model = engine::Ref<engine::GameObject>(created);
}

void MetaWorldBuilding::SetState(bool built) {
    State = built;
    if (engine::GameObject* m = model.Get()) m->SetActive(built);
    // Only an unbuilt slot offers itself for sale.
    if (built) ShowChoice(false);
}

void MetaWorldBuilding::ShowChoice(bool shown) {
    if (IconSelectionButton* choice = ChooseToBuyButton.Get()) choice->GetGameObject().SetActive(shown);
}

void MetaWorldBuilding::SetManualAttack() {
    engine::Button* attack = ManualAttackButton.Get();
    if (!attack) return;
    attack->GetGameObject().SetActive(true);
    if (!m_attackWired) {
        engine::Ref<MetaWorldBuilding> self(this);
        attack->OnClick().AddListener([self] {
            if (auto* b = self.Get()) b->CheckForDefense();
        });
        m_attackWired = true;
    }
}

void MetaWorldBuilding::DisableAttack() {
    if (engine::Button* attack = ManualAttackButton.Get()) attack->GetGameObject().SetActive(false);
}

void MetaWorldBuilding::SetChooseToBuy() {
    ShowChoice(true);
    IconSelectionButton* choice = ChooseToBuyButton.Get();
    MultipleImageButton* faces = choice ? choice->Button.Get() : nullptr;
    if (!faces || m_chooseWired) return;
    if (ImageButtonData* inactive = faces->GetStateButton(ButtonState::Inactive)) {
        engine::Ref<MetaWorldBuilding> self(this);
        inactive->OnClick = [self] {
            if (auto* b = self.Get()) b->BuildingChosen();
        };
        m_chooseWired = true;
    }
}

void MetaWorldBuilding::BuildingChosen() {
    if (IconSelectionButton* choice = ChooseToBuyButton.Get()) choice->SetSelection(true);
    OnBuildingChosen.Invoke(Data);
}

void MetaWorldBuilding::Build() {
    SetState(true);
    ShowChoice(false);
    if (MetaWorldController* world = controller.Get())
        PrefsSaves::SavePlayerWorldBuilding(world->WorldId, Id, true);
}

void MetaWorldBuilding::CheckForDefense() {
    OnPlayerAttack.Invoke();
    MetaWorldController* world = controller.Get();
    if (world && world->HasDefense())
        Defend();
    else
        Destroy();
}

void MetaWorldBuilding::Destroy() {
    SetState(false);
    DisableAttack();
}

void MetaWorldBuilding::Defend() {
    engine::Log::Info("ENEMY DEFENDED");
}

} // namespace Zanto::Pelko
