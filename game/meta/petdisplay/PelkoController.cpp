/*
 * Dresses and animates one pet from its PelkoData. A setup method records which pet is shown,
 * applies its ears, nose and background, then equips items through CheckItemToBeEquipped; an
 * unlock event later takes the same path for a single item. Eye and mouth colours are kept twice:
 * on the images, and in currentEyesMat and currentMouthMat, which hold the resting look that
 * blinks and mouth movements return to.
 */
#include "game/meta/petdisplay/PelkoController.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Sprites.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/helpers/AnimatorExtensions.h"
#include "game/meta/pets/PelkoPlayerLevelProvider.h"

namespace Zanto::Pelko {

void PetOutfitSetting::SpawnOutfit(const std::string& templateName) {
    // The worn part goes before the parent is checked, so an anchor without a parent still loses
    // its old outfit and gets no new one.
    if (engine::GameObject* worn = CurrentOutfit.Get()) engine::Destroy(*worn);
    engine::Transform* parent = OutfitParent.Get();
    if (!parent) return;
    if (engine::GameObject* part = engine::Instantiate(templateName, parent))
        CurrentOutfit = engine::Ref<engine::GameObject>(part);
}

void PelkoController::Start() {
    // The lambda captures a bare this, so the subscription must not outlive the pet; OnDestroy
    // ends it.
    m_unlockListener = PelkoEvents::OnItemUnlocked.Subscribe(
        [this](const std::shared_ptr<const PelkoItem>& item) { UpdateNewItem(item); });
    if (LoadWithProvider) SetupWithProvider();
}

void PelkoController::OnDestroy() {
    if (m_unlockListener != 0) PelkoEvents::OnItemUnlocked.Unsubscribe(m_unlockListener);
    m_unlockListener = 0;
}

// The slot indexes petSkinRenderer unchecked, so callers must pass a valid slot constant. Unset
// images in the slot are skipped.
void PelkoController::SetSlot(int slot, const engine::Color& color) {
    for (engine::Ref<engine::Image>& image : petSkinRenderer[static_cast<size_t>(slot)])
        if (image != nullptr) image->SetColor(color);
}

// The first image stands for the whole slot, since SetSlot paints them all alike. An empty slot or
// an unset first image reads as white.
engine::Color PelkoController::SlotColor(int slot) const {
    const auto& images = petSkinRenderer[static_cast<size_t>(slot)];
    const engine::Image* image = images.empty() ? nullptr : images.front().Get();
    return image ? image->GetColor() : engine::Color::White();
}

// Puts the pet in its hidden look. The eye and mouth colours are stored as well as painted, so
// OpenEyes and DefaultMouth keep the hidden look until an item replaces it.
void PelkoController::SetDefaultMats() {
    if (!materialsSettings) return;
    SetSlot(kFurSlot, materialsSettings->hiddenFurMaterial);
    currentEyesMat = materialsSettings->hiddenEyesMaterial;
    SetSlot(kEyesSlot, currentEyesMat);
    currentMouthMat = materialsSettings->hiddenMouthMaterial;
    SetSlot(kMouthSlot, currentMouthMat);
}

void PelkoController::UpdateBackground(const PelkoMaterialItem* item) {
    if (!item || item->ItemMaterials.empty()) return;
    if (engine::Image* background = backgroundRenderer.Get())
        background->SetColor(item->ItemMaterials.front());
    DebugsController::Send("Update Background");
}

void PelkoController::ApplyLook(const PelkoData& data) {
    const PetLook& look = data.Look;
    for (size_t side = 0; side < earRenderers.size(); ++side) {
        engine::Image* ear = earRenderers[side].Get();
        auto* rect = ear ? ear->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        // Mirrors the ears: side 0 gets negative x, side 1 positive. Pointed ears sit at x -125
        // and 125, turned by 22 and -22 degrees; floppy ones at -185 and 185, turned by -14 and
        // 14.
        const float sign = side == 0 ? -1.0f : 1.0f;
        ear->SetColor(look.EarColor);
        switch (look.Ears) {
        case EarShape::Round:
            ear->SetSprite(engine::Sprites::Get("Circle"));
            rect->SetSizeDelta({150, 150});
            rect->SetAnchoredPosition({sign * 150, 150});
            ear->GetTransform().SetLocalEulerAngles({0, 0, 0});
            break;
        case EarShape::Pointed:
            ear->SetSprite(engine::Sprites::Get("RoundedRect"));
            rect->SetSizeDelta({100, 190});
            rect->SetAnchoredPosition({sign * 125, 170});
            ear->GetTransform().SetLocalEulerAngles({0, 0, -sign * 22});
            break;
        case EarShape::Floppy:
            ear->SetSprite(engine::Sprites::Get("RoundedRect"));
            rect->SetSizeDelta({120, 240});
            rect->SetAnchoredPosition({sign * 185, 40});
            ear->GetTransform().SetLocalEulerAngles({0, 0, sign * 14});
            break;
        }
    }
    if (engine::Image* nose = noseRenderer.Get()) nose->SetColor(look.NoseColor);
}

void PelkoController::SetupWithProvider() {
    auto* pets = PelkoPlayerLevelProvider::Instance.Get();
    if (!pets || !pets->CurrentDataInfo) return;
    ShownType = DogType::Current;
    CurrentData = pets->CurrentDataInfo->CurrentData;
    ApplyLook(*CurrentData);
    // The hidden look has to come before the items: run after them, it would paint over the fur,
    // eyes and mouth they set.
    SetDefaultMats();
    UpdateBackground(CurrentData->BackgroundItem.get());
    // The last pet, once finished, stands on its last item: it wears that one too.
    const int worn = pets->IsLastPetFinished() ? static_cast<int>(CurrentData->AllUnlockables.size())
                                               : pets->CurrentDataInfo->CurrentUnlockableIndex;
    // The index counts the items already worn: at 2, items 0 and 1 are equipped and item 2 is
    // still to come. For a finished last pet with five items the bound is 5 instead, which takes
    // in item 4.
    for (int i = 0; i < worn; ++i)
        CheckItemToBeEquipped(*CurrentData->AllUnlockables[static_cast<size_t>(i)]);
}

void PelkoController::LoadCompleted(const std::shared_ptr<const PelkoData>& data) {
    ShownType = DogType::Completed;
    CurrentData = data;
    ApplyLook(*data);
    UpdateBackground(data->BackgroundItem.get());
    // List order matters, because a later item overrides an earlier one in the same slot.
    for (const auto& item : data->AllUnlockables)
        CheckItemToBeEquipped(*item);
}

// Equips no items, so the pet keeps the hidden look over its own ears, nose and background.
void PelkoController::LoadPreview(const std::shared_ptr<const PelkoData>& data) {
    ShownType = DogType::Preview;
    CurrentData = data;
    ApplyLook(*data);
    SetDefaultMats();
    UpdateBackground(data->BackgroundItem.get());
}

// Applies one item according to its Type. The concrete class is checked too: an item whose class
// or colour count doesn't fit its type changes nothing.
void PelkoController::CheckItemToBeEquipped(const PelkoItem& item) {
    const auto* material = dynamic_cast<const PelkoMaterialItem*>(&item);
    const bool oneMaterial = material && !material->ItemMaterials.empty();
    switch (item.Type) {
    case ItemType::Hat:
    case ItemType::Collar:
    case ItemType::Waist:
    case ItemType::Glasses:
    case ItemType::Ball:
    case ItemType::Soap:
    case ItemType::HandObject:
        if (const auto* model = dynamic_cast<const PelkoModelItem*>(&item))
            for (PetOutfitSetting& anchor : AllOutfitSettings)
                if (anchor.TargetType == item.Type) anchor.SpawnOutfit(model->ItemModel);
        break;
    case ItemType::Fur:
        if (!oneMaterial || !materialsSettings) break;
        SetSlot(kFurSlot, material->ItemMaterials[0]);
        // Fur also ends the hidden look of the eyes and mouth by giving them their default
        // colours. An Eyes or Mouth item equipped before the fur is therefore overwritten, and one
        // equipped after it stays.
        currentEyesMat = materialsSettings->defaultEyesMaterial;
        SetSlot(kEyesSlot, currentEyesMat);
        currentMouthMat = materialsSettings->defaultMouthMaterial;
        SetSlot(kMouthSlot, currentMouthMat);
        DebugsController::Send("Update Pet Skin");
        break;
    case ItemType::Eyes:
        if (!oneMaterial) break;
        currentEyesMat = material->ItemMaterials[0];
        SetSlot(kEyesSlot, currentEyesMat);
        DebugsController::Send("Update Pet Eyes");
        break;
    case ItemType::Mouth:
        if (!oneMaterial) break;
        currentMouthMat = material->ItemMaterials[0];
        SetSlot(kMouthSlot, currentMouthMat);
        DebugsController::Send("Update Pet Mouth");
        break;
    case ItemType::Shirt:
        // A shirt needs two colours, one for each renderer. The check comes before the root is
        // activated, so an item with fewer never shows a half-coloured shirt.
        if (!material || material->ItemMaterials.size() < 2) break;
        if (engine::GameObject* shirt = shirtRoot.Get()) shirt->SetActive(true);
        for (size_t i = 0; i < 2; ++i)
            if (engine::Image* image = shirtRenderer[i].Get()) image->SetColor(material->ItemMaterials[i]);
        break;
    case ItemType::Background:
        // Nothing to equip here: the setup methods paint the background from the pet's
        // BackgroundItem.
        break;
    }
}

void PelkoController::UpdateNewItem(const std::shared_ptr<const PelkoItem>& item) {
    // An unlock belongs to the current pet, so a completed or previewed one on show ignores it.
    if (ShownType != DogType::Current || !item) return;
    CheckItemToBeEquipped(*item);
}

void PelkoController::PlayLoveAnimation() {
    engine::Animator* animator = anim.Get();
    if (!animator) return;
    // Clears the other triggers first, so one still pending can't compete with the love animation.
    // Without a settings asset the trigger name is the class's own default, "Love".
    AnimatorExtensions::ResetTriggers(*animator);
    animator->SetTrigger(animationStringsSettings ? animationStringsSettings->LoveTriggerString
                                                  : PelkoAnimationStrings{}.LoveTriggerString);
}

void PelkoController::OpenEyes() {
    SetSlot(kEyesSlot, currentEyesMat);
}
// Paints only the images and leaves currentEyesMat alone, which is how OpenEyes can bring back the
// right colour. The mouth shapes below work the same way with currentMouthMat and DefaultMouth.
void PelkoController::CloseEyes() {
    if (materialsSettings) SetSlot(kEyesSlot, materialsSettings->closedEyesMat);
}
void PelkoController::OpenMouthBig() {
    if (materialsSettings) SetSlot(kMouthSlot, materialsSettings->openMouthBigMat);
}
void PelkoController::OpenMouthSmall() {
    if (materialsSettings) SetSlot(kMouthSlot, materialsSettings->openMouthSmallMat);
}
void PelkoController::CloseMouth() {
    if (materialsSettings) SetSlot(kMouthSlot, materialsSettings->closedMouthMat);
}
void PelkoController::DefaultMouth() {
    SetSlot(kMouthSlot, currentMouthMat);
}

} // namespace Zanto::Pelko
