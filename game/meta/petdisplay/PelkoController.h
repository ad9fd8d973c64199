#pragma once
// One dressed pet. The body has three colour slots (0 fur, 1 eyes, 2 mouth), each drawn by its images;
// attached parts are created from the items' templates under their anchors. Its own look (ears, nose)
// comes from its data. The animator's clips blink, move the mouth and play the love animation, calling
// the face operations through PelkoAnimationEvents.
//
// A model shown as anything but the current pet (a finished pet, a preview) never takes live unlocks: the
// unlocked item belongs to the current pet.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "game/meta/petdisplay/PelkoAnimationStrings.h"
#include "game/meta/petdisplay/PelkoMaterialsSettings.h"
#include "game/meta/pets/PelkoData.h"
#include "game/meta/pets/PelkoEvents.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Zanto::Pelko {

struct PetOutfitSetting {
    ItemType TargetType = ItemType::Hat;
    engine::Ref<engine::Transform> OutfitParent;
    engine::Ref<engine::GameObject> CurrentOutfit;

    void SpawnOutfit(const std::string& templateName);
};

class PelkoController : public engine::Behaviour {
public:
    static constexpr int kFurSlot = 0, kEyesSlot = 1, kMouthSlot = 2;

    bool LoadWithProvider = false;
    std::array<std::vector<engine::Ref<engine::Image>>, 3> petSkinRenderer;
    engine::Ref<engine::Image> backgroundRenderer;
    std::shared_ptr<const PelkoMaterialsSettings> materialsSettings;
    engine::Ref<engine::GameObject> shirtRoot;
    std::array<engine::Ref<engine::Image>, 2> shirtRenderer;
    engine::Ref<engine::Animator> anim;
    std::shared_ptr<const PelkoAnimationStrings> animationStringsSettings;
    // The pet's own look: the two ears and the nose.
    std::array<engine::Ref<engine::Image>, 2> earRenderers;
    engine::Ref<engine::Image> noseRenderer;
    std::vector<PetOutfitSetting> AllOutfitSettings;

    engine::Color currentEyesMat, currentMouthMat;
    std::shared_ptr<const PelkoData> CurrentData;
    DogType ShownType = DogType::Current;

    void Start() override;
    void OnDestroy() override;

    void SetupWithProvider();
    void LoadCompleted(const std::shared_ptr<const PelkoData>& data);
    void LoadPreview(const std::shared_ptr<const PelkoData>& data);
    void CheckItemToBeEquipped(const PelkoItem& item);
    void UpdateNewItem(const std::shared_ptr<const PelkoItem>& item);
    void PlayLoveAnimation();

    void OpenEyes();
    void CloseEyes();
    void OpenMouthBig();
    void OpenMouthSmall();
    void CloseMouth();
    void DefaultMouth();

    // The colour in a body slot (white for a slot without an image).
    engine::Color SlotColor(int slot) const;

    // Ears and nose as the pet's data draws them.
    void ApplyLook(const PelkoData& data);

private:
    void SetDefaultMats();
    void UpdateBackground(const PelkoMaterialItem* item);
    void SetSlot(int slot, const engine::Color& color);
    int m_unlockListener = 0;
};

} // namespace Zanto::Pelko
