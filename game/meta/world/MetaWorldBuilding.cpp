/*
 * Runs one building slot: its model, its buy choice, its attack button and the moves between built
 * and unbuilt. Setup must come first, since it ties the slot to its world and data and creates the
 * model the other methods show, hide and animate. A tap on the choice raises OnBuildingChosen and
 * builds nothing itself, while a tap on the attack button leads through CheckForDefense to Defend
 * or Destroy. Build saves the slot's flag, but Destroy changes only the slot in the scene.
 */
#include "game/meta/world/MetaWorldBuilding.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"

#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "game/meta/world/MetaWorldController.h"
#include "game/meta/world/PrefsSaves.h"
#include <algorithm>

namespace Zanto::Pelko {

void MetaWorldBuilding::Setup(MetaWorldController& owner,
                              const std::shared_ptr<const MetaWorldBuildingData>& data, int id) {
    controller = engine::Ref<MetaWorldController>(owner);
    Data = data;
    Id = id;
    if (IconSelectionButton* choice = ChooseToBuyButton.Get(); choice && !data->icon.empty())
        choice->Setup(engine::Sprites::Get("icon/" + data->icon));
    // The old model goes immediately, so that it no longer counts among the children when the new
    // one is placed below.
    if (AnimatedModel* old = model.Get()) engine::DestroyImmediate(old->GetGameObject());
    model = {};
    engine::GameObject* created =
        engine::Instantiate(data->template_, &GetTransform(), GetTransform().Position());
    if (!created) return;
    model = engine::Ref<AnimatedModel>(created->GetComponent<AnimatedModel>());
    // A template without an AnimatedModel gets a bare one with no animator. It can be shown and
    // hidden, but PlayModel returns false for it.
    if (model == nullptr) model = created->AddComponent<AnimatedModel>();
    // The slot's own buttons stay over the model, where a tap can reach them.
    int under = static_cast<int>(GetTransform().ChildCount());
    // Finds the lowest place held by a button that is a direct child. With children backdrop,
    // attack, choice and the new model, the count is 4 and the attack button sits at 1, so the
    // model moves to 1 and the buttons shift to 2 and 3. With no such button the model stays last.
    for (engine::Transform* button : {ManualAttackButton ? &ManualAttackButton->GetTransform() : nullptr,
                                      ChooseToBuyButton ? &ChooseToBuyButton->GetTransform() : nullptr})
        if (button && button->Parent() == &GetTransform()) under = std::min(under, button->GetSiblingIndex());
    created->GetTransform().SetSiblingIndex(under);
}

void MetaWorldBuilding::ShowModel(bool shown) {
    if (AnimatedModel* m = model.Get()) m->GetGameObject().SetActive(shown);
}

bool MetaWorldBuilding::PlayModel(const std::string& trigger) {
    AnimatedModel* m = model.Get();
    engine::Animator* animator = m ? m->anim.Get() : nullptr;
    if (!animator || trigger.empty()) return false;
    animator->SetTrigger(trigger);
    return true;
}

void MetaWorldBuilding::Feedback(const std::string& templateName) {
    if (templateName.empty()) return;
    if (engine::GameObject* effect = engine::Instantiate(templateName, &GetTransform()))
        engine::Destroy(*effect, kFeedbackSeconds);
}

// Sets the state without saving or playing anything, so it also suits a slot restored as already
// built.
void MetaWorldBuilding::SetState(bool built) {
    State = built;
    ShowModel(built);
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
    // The listener is added once however often the button is shown; a second one would run the
    // attack twice per tap.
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
    // The flag is set only once the Inactive face has been found and wired, so a call that comes
    // too early can be repeated.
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
    // The model has to be active before its build trigger is set below.
    SetState(true);
    // World id and slot id together form the save key that MetaWorldManager::GetAttacked later
    // reads.
    if (MetaWorldController* world = controller.Get())
        PrefsSaves::SavePlayerWorldBuilding(world->WorldId, Id, true);
    if (settings) {
        PlayModel(settings->buildTrigger);
        Feedback(settings->buildFeedback);
    }
}

void MetaWorldBuilding::CheckForDefense() {
    // Listeners hear of the attack before its outcome is decided, so they still see the slot's old
    // State.
    OnPlayerAttack.Invoke();
    MetaWorldController* world = controller.Get();
    if (world && world->HasDefense())
        Defend();
    else
        Destroy();
}

void MetaWorldBuilding::Destroy() {
    DisableAttack();
    // State is set directly because SetState(false) would hide the model before its knock-down
    // clip could play.
    State = false;
    // The knock-down clip takes the model away itself; without one it goes at once.
    if (!settings || !PlayModel(settings->destroyTrigger)) ShowModel(false);
    if (settings) Feedback(settings->destroyFeedback);
}

void MetaWorldBuilding::Defend() {
    engine::Log::Info("ENEMY DEFENDED");
}

} // namespace Zanto::Pelko
