/*
 * Lays out the dress-up screen in one pass, from the backdrop through the pet stage and item card
 * to the bottom buttons. Display components are filled with references to the widgets made for
 * them. A separate controller object comes last, because it is wired to the buttons, card, bar and
 * stage and these must exist first. Build keeps no state of its own; once it returns, the
 * components run the screen.
 */
#include "game/scenes/RewardScene.h"

#include "engine/storage/Assets.h"
#include "game/framework/economy/Currency.h"
#include "game/framework/scenemanagement/ChangeSceneButton.h"
#include "game/meta/petdisplay/PelkosDisplayController.h"
#include "game/meta/reward/HoldRewardButton.h"
#include "game/meta/reward/RewardProgressDisplay.h"
#include "game/meta/reward/RewardScreenController.h"
#include "game/scenes/MetaServices.h"
#include "game/scenes/MetaTemplates.h"
#include "game/scenes/MetaUi.h"

namespace Zanto {

void RewardScene::Build() {
    auto home = engine::Assets::Load<SceneData>(MetaServices::kHomeScene);
    MetaServices::Add();
    engine::GameObject& canvas = MetaServices::AddScreen("RewardCanvas");
    engine::Transform& root = canvas.GetTransform();
    auto& backdrop = MetaUi::Stretched(root, "Backdrop").AddComponent<engine::Image>();
    backdrop.SetColor(engine::Color{1.0f, 0.92f, 0.86f, 1.0f});

    MetaUi::Text(root, "Title", "Dress up", {0, 860}, {700, 110}, 76, MetaUi::kInk, true);
    MetaUi::CurrencyChip(root, static_cast<int>(Economy::Currency::PelkoCoins), "paw", MetaUi::kPrimary,
                         {0, 740});

    // The pet display and the confetti share this transform as their spawn point. The stage is 600
    // high around y 330, so it ends at y 30, which is 35 above the card's top edge at -170 + 165 =
    // -5.
    auto& stage = MetaUi::Node(root, "PetStage", {0, 330}, {600, 600});
    auto& display = stage.AddComponent<Pelko::PelkosDisplayController>();
    display.SpawnTransform = stage.GetTransform();
    display.DogTemplate = MetaTemplates::kPetModel;

    // The item being collected for: icon, type, name, bar and percentage.
    engine::Image& card = MetaUi::Panel(root, "RewardCard", {0, -170}, {860, 330}, MetaUi::kCard);
    engine::Transform& c = card.GetTransform();
    auto& progress = card.GetGameObject().AddComponent<Pelko::RewardProgressDisplay>();
    MetaUi::Circle(c, "IconBack", {-300, 40}, 180, engine::Color{1.0f, 0.93f, 0.80f, 1.0f});
    progress.RewardIcons.push_back(MetaUi::Icon(c, "RewardIcon", "gift", {-300, 40}, 110, MetaUi::kPrimary));
    // The badge sits 70 to the right of the item icon and 70 below it. The type icon is parented
    // to the badge, so {0, 0} keeps it centred there if the badge moves.
    engine::Image& typeBack = MetaUi::Circle(c, "TypeBack", {-230, -30}, 74, MetaUi::kSecondary);
    progress.RewardTypeIcon =
        MetaUi::Icon(typeBack.GetTransform(), "RewardTypeIcon", "paw", {0, 0}, 40, engine::Color::White());
    progress.RewardNameText = MetaUi::Text(c, "RewardName", "", {90, 70}, {560, 90}, 56, MetaUi::kInk, true);
    engine::Image& fill = MetaUi::Bar(c, "RewardFill", {0, -100}, {740, 56}, MetaUi::kPrimary);
    progress.RewardFillImage = fill;
    progress.ProgressPercentageText =
        MetaUi::Text(c, "Percentage", "0%", {90, -10}, {560, 70}, 48, MetaUi::kSecondary, true);

    // Bottom: hold to spend, or go home once nothing is left to spend.
    auto& bottom = MetaUi::Stretched(root, "BottomElements");
    engine::Button& hold = MetaUi::PillButton(bottom.GetTransform(), "HoldRewardButton", "Hold to dress up",
                                              "paw", {0, -560}, {780, 190}, MetaUi::kPrimary, 56);
    auto& holdButton = hold.GetGameObject().AddComponent<Pelko::HoldRewardButton>();
    // Offsets here count from the button, which is 190 high. Its top edge is at 95, so sparkles 80
    // high around 120 straddle it, from 80 to 160.
    auto& sparkles = MetaUi::Node(hold.GetTransform(), "SpendingParticles", {0, 120}, {300, 80});
    MetaUi::Icon(sparkles.GetTransform(), "Sparkle", "star", {-90, 0}, 60, MetaUi::kGold);
    MetaUi::Icon(sparkles.GetTransform(), "Sparkle2", "star", {90, 10}, 46, MetaUi::kGold);
    sparkles.SetActive(false);
    holdButton.spendingParticles = sparkles;
    // At the button's lower right corner, pointing up at it, clear of the caption's last word.
    auto& hand = MetaUi::Node(hold.GetTransform(), "OnboardingHand", {345, -105}, {130, 130});
    MetaUi::Icon(hand.GetTransform(), "Hand", "hand-pointer-o", {0, 0}, 130, MetaUi::kInk);
    hand.SetActive(false);
    holdButton.onboardingHand = hand;

    // Next takes the same spot as the hold button, y -560, and starts inactive so the two pills
    // don't overlap. Code that shows one has to hide the other.
    engine::Button& next = MetaUi::PillButton(bottom.GetTransform(), "NextButton", "Next", "arrow-right",
                                              {0, -560}, {620, 180}, MetaUi::kMint, 60);
    auto& nextChange = next.GetGameObject().AddComponent<ChangeSceneButton>();
    nextChange.TargetSceneData = home;
    nextChange.button = next;
    next.GetGameObject().SetActive(false);

    // Parented to the root and not to BottomElements, so the way home doesn't depend on that group
    // being active.
    engine::Button& back =
        MetaUi::PillButton(root, "HomeButton", "", "home", {-430, 860}, {130, 130}, MetaUi::kSecondary);
    auto& backChange = back.GetGameObject().AddComponent<ChangeSceneButton>();
    backChange.TargetSceneData = home;
    backChange.button = back;

    auto& screen =
        engine::GameObject::Create("RewardScreenController").AddComponent<Pelko::RewardScreenController>();
    screen.holdRewardButton = hold.GetGameObject();
    screen.nextButton = next.GetGameObject();
    screen.CardParent = card.GetGameObject();
    // Bar returns the fill image, so the object passed on is the fill's parent. Parent() is
    // dereferenced directly, which needs the fill to sit under another transform.
    screen.progressDisplay = fill.GetTransform().Parent()->GetGameObject();
    screen.bottomElements = bottom;
    screen.confettiTemplate = MetaTemplates::kConfetti;
    screen.confettiSpawnPosition = stage.GetTransform();
}

} // namespace Zanto
