/*
 * Tests the pet display in a small scene built by hand on top of the launch services. SetUp writes
 * the pet assets and registers templates and the scene; Show then launches and loads it, after
 * which spends made through the fixture reach the spawned model and the progress card. Levels,
 * unlocks and hint flags live in preferences, so the tests steer the display by writing those.
 */
#include "game/meta/petdisplay/PelkosDisplayController.h"

#include "MetaFixture.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/petdisplay/DogProgressDisplay.h"
#include "game/meta/petdisplay/PelkoOneTimeHandOnboarding.h"
#include "game/meta/pets/PelkoPrefsSaves.h"

#include <gtest/gtest.h>

using namespace Zanto::Pelko;

namespace {

const engine::Color kHiddenEyes{0.1f, 0.1f, 0.1f, 1}, kDefaultEyes{0.2f, 0.2f, 0.2f, 1};

// A pet of four items (hat, fur, eyes, collar) then the fixture's second pet, shown by a display with a
// progress card and a hint.
class PetDisplayTest : public metatest::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        WriteAsset("Pets/Collar",
                   R"({"type":"PelkoModelItem","ItemName":"Collar","Type":1,"ItemIcon":"circle",)"
                   R"("ItemModel":"MetaTestHat"})");
        // List position is the unlock index, and the price sits at the same position: hat 1, eyes
        // 2, fur 3, collar 4. The prices add up to CostToFinishLevel, 1+2+3+4 = 10.
        WritePets(
            R"({"type":"PelkoData","DogName":"First","AllUnlockables":["Pets/Hat","Pets/Eyes","Pets/Fur",)"
            R"("Pets/Collar"],"CostToFinishLevel":10,"costForEachUnlockable":[1,2,3,4]})",
            R"({"type":"PelkoData","DogName":"Second","AllUnlockables":["Pets/Eyes"],)"
            R"("CostToFinishLevel":4,"costForEachUnlockable":[4]})");
        // Named so that Parts can count it. The collar asset uses this template too, so hat and
        // collar both count.
        engine::Templates::Register("MetaTestHat", [](engine::GameObject& root) { root.SetName("HatPart"); });
        engine::Templates::Register("MetaTestPet", [](engine::GameObject& root) {
            auto& pet = root.AddComponent<PelkoController>();
            auto settings = std::make_shared<PelkoMaterialsSettings>();
            settings->hiddenEyesMaterial = kHiddenEyes;
            settings->defaultEyesMaterial = kDefaultEyes;
            pet.materialsSettings = settings;
            for (int slot = 0; slot < 3; ++slot) {
                auto& part = engine::GameObject::Create("Slot", &root.GetTransform());
                part.AddComponent<engine::RectTransform>();
                pet.petSkinRenderer[static_cast<size_t>(slot)].push_back(part.AddComponent<engine::Image>());
            }
            // Both anchors are the pet's own root because Parts looks at direct children and would
            // miss anything attached deeper.
            for (ItemType type : {ItemType::Hat, ItemType::Collar}) {
                PetOutfitSetting anchor;
                anchor.TargetType = type;
                anchor.OutfitParent = root.GetTransform();
                pet.AllOutfitSettings.push_back(anchor);
            }
        });
        economytest::g_extraLaunchObjects = [] { AddPetServices(); };
        // The builder runs again on each load of the scene, so a reload gives new components over
        // the same preferences.
        engine::Scenes::Register("PetDisplayTest", [] {
            auto& canvas = engine::GameObject::Create("Canvas");
            canvas.AddComponent<engine::Canvas>();
            auto& stage = engine::GameObject::Create("Stage", &canvas.GetTransform());
            stage.AddComponent<engine::RectTransform>();
            auto& display = stage.AddComponent<PelkosDisplayController>();
            display.SpawnTransform = stage.GetTransform();
            display.DogTemplate = "MetaTestPet";
            auto& card = engine::GameObject::Create("Card", &canvas.GetTransform());
            auto& progress = card.AddComponent<DogProgressDisplay>();
            auto& text = engine::GameObject::Create("Cost", &card.GetTransform());
            text.AddComponent<engine::RectTransform>();
            progress.CostTexts.push_back(text.AddComponent<engine::Label>());
            auto& fill = engine::GameObject::Create("Fill", &card.GetTransform());
            fill.AddComponent<engine::RectTransform>();
            progress.ProgressFillImages.push_back(fill.AddComponent<engine::Image>());
            auto& hint = engine::GameObject::Create("Hint");
            hint.SetActive(false);
            auto& onboarding =
                engine::GameObject::Create("Onboarding").AddComponent<PelkoOneTimeHandOnboarding>();
            onboarding.onboardingID = "TEST_HINT";
            onboarding.onboardingObject = hint;
        });
    }
    // Preferences that pick the pet or its unlocks go in before this call, as the scene comes up
    // from them. The accessors below dereference without a check and need it to have run.
    void Show() {
        Launch();
        engine::SceneManager::LoadSingle("PetDisplayTest");
        h.Step(2);
    }
    PelkosDisplayController& Display() { return *PelkosDisplayController::Instance; }
    PelkoController& Pet() { return *Display().CurrentDog; }
    DogProgressDisplay& Card() { return *engine::FindObjectOfType<DogProgressDisplay>(); }
    int Parts() {
        int n = 0;
        for (auto* go : Pet().GetTransform().Children())
            n += go->GetGameObject().Name() == "HatPart";
        return n;
    }
};

} // namespace

TEST_F(PetDisplayTest, TheCurrentPetWearsItsUnlockedItemsAndFurResetsTheEyes) {
    // Index 3 means items 0 to 2 are owned, so 1+2+3 = 6 of 10 is paid and the collar comes next.
    engine::Preferences::SetInt(PelkoPrefsSaves::kUnlockableIndex, 3);
    Show();
    // Hat, eyes, fur: the fur puts the default eyes back over the unlocked ones.
    EXPECT_EQ(Parts(), 1);
    EXPECT_EQ(Pet().SlotColor(PelkoController::kEyesSlot), kDefaultEyes);
    EXPECT_EQ(Pet().SlotColor(PelkoController::kFurSlot), *engine::Color::FromHex("#AA5500FF"));
    EXPECT_EQ(Card().CostTexts[0]->Text(), "6/10");
    // Unlocking item 3 (the collar) equips it at once.
    Give(10);
    // 4 is exactly the collar's price, so this one spend completes the item.
    Spend(4);
    EXPECT_EQ(Parts(), 2);
}

TEST_F(PetDisplayTest, BrowsingShowsFinishedPetsFullAndComingOnesEmptyAndIgnoresLiveSpends) {
    // Level 1 makes the second pet current and leaves the first one behind it, finished.
    engine::Preferences::SetInt(PelkoPrefsSaves::kPlayerLevel, 1);
    Show();
    EXPECT_EQ(Display().CurrentDogIndex, 1);
    Display().ChangeDogDisplay(-1);
    EXPECT_EQ(Pet().ShownType, DogType::Completed);
    EXPECT_EQ(Card().CostTexts[0]->Text(), "10/10");
    EXPECT_FLOAT_EQ(Card().ProgressFillImages[0]->FillAmount(), 1.0f);
    // A spend on the current pet moves neither the finished pet's card nor its model.
    Give(5);
    Spend(1);
    EXPECT_EQ(Card().CostTexts[0]->Text(), "10/10");
    // Already at the first pet, so a further step back stays at 0 and does not wrap round.
    Display().ChangeDogDisplay(-1);
    EXPECT_EQ(Display().CurrentDogIndex, 0);

    // Lowering the level while the display is up turns pet 1 from current into upcoming. The next
    // browse step picks that up, so the type is worked out then and not kept from Show.
    engine::Preferences::SetInt(PelkoPrefsSaves::kPlayerLevel, 0);
    Display().ChangeDogDisplay(+1);
    EXPECT_EQ(Pet().ShownType, DogType::Preview);
    EXPECT_EQ(Card().CostTexts[0]->Text(), "0/4");
    EXPECT_FLOAT_EQ(Card().ProgressFillImages[0]->FillAmount(), 0.0f);
}

TEST_F(PetDisplayTest, AHintShowsOncePerInstall) {
    Show();
    // The flag is stored as soon as the hint is shown. AlreadyShown still reads false below
    // because it tells what was stored before this component started.
    EXPECT_EQ(engine::Preferences::GetInt("TEST_HINT", 0), 1);
    auto* hint = engine::FindObjectOfType<PelkoOneTimeHandOnboarding>();
    EXPECT_FALSE(hint->AlreadyShown);
    engine::SceneManager::LoadSingle("PetDisplayTest");
    h.Step(2);
    // Looked up again because the first component went with its scene; the new one finds the flag
    // set.
    hint = engine::FindObjectOfType<PelkoOneTimeHandOnboarding>();
    EXPECT_TRUE(hint->AlreadyShown);
    EXPECT_FALSE(hint->onboardingObject->ActiveSelf());
}
