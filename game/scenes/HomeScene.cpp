#include "game/scenes/HomeScene.h"

#include "engine/anim/Animator.h"
#include "engine/storage/Assets.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/economy/Currency.h"
#include "game/framework/economy/buttons/NormalCurrencyButton.h"
#include "game/framework/scenemanagement/ChangeSceneButton.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "game/meta/background/BackgroundManager.h"
#include "game/meta/petdisplay/ChangePelkoStateCommand.h"
#include "game/meta/petdisplay/DisplayArrowsController.h"
#include "game/meta/petdisplay/DogProgressDisplay.h"
#include "game/meta/petdisplay/PelkoObjectsStateController.h"
#include "game/meta/petdisplay/PelkoOneTimeHandOnboarding.h"
#include "game/meta/petdisplay/PelkoStateController.h"
#include "game/meta/petdisplay/PelkosDisplayController.h"
#include "game/scenes/GamePictures.h"
#include "game/scenes/MetaServices.h"
#include "game/scenes/MetaTemplates.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/ThemeBuyBinding.h"

namespace Zanto {

namespace {

using Economy::Currency;
using Pelko::PelkoState;

// The asset at path `sceneData` is loaded while the screen is built, not at the tap. No click
// listener is added here; ChangeSceneButton is given the button and the target instead.
engine::Button& SceneButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                            const std::string& icon, glm::vec2 at, glm::vec2 size, engine::Color color,
                            const char* sceneData, float fontSize = 44.0f) {
    engine::Button& button = MetaUi::PillButton(parent, name, caption, icon, at, size, color, fontSize);
    auto& change = button.GetGameObject().AddComponent<ChangeSceneButton>();
    change.TargetSceneData = engine::Assets::Load<SceneData>(sceneData);
    change.button = button;
    return button;
}

// Unlike SceneButton, this one wires the click itself, since the command component is given a
// target state but no button.
engine::Button& StateButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                            const std::string& icon, glm::vec2 at, glm::vec2 size, engine::Color color,
                            PelkoState state) {
    engine::Button& button = MetaUi::PillButton(parent, name, caption, icon, at, size, color, 44.0f);
    auto& command = button.GetGameObject().AddComponent<Pelko::ChangePelkoStateCommand>();
    command.TargetState = state;
    // The listener holds a Ref and checks it at each click, so a click that comes after the
    // command is gone does nothing instead of using a dangling reference.
    engine::Ref<Pelko::ChangePelkoStateCommand> self(command);
    button.OnClick().AddListener([self] {
        if (auto* c = self.Get()) c->ChangePelkoState();
    });
    return button;
}

// The pet's number badge, name, coins against its total and a bar; the preview face says what is coming.
void BuildPetCard(engine::Transform& root) {
    engine::Image& card = MetaUi::Panel(root, "PetCard", {0, 640}, {860, 230}, MetaUi::kCard);
    engine::Transform& t = card.GetTransform();
    // The component sits on the card and is handed its widgets through lists. CostTexts gets two
    // labels, one under Normal and one under Preview, so whichever of the two roots is showing has
    // a cost label of its own.
    auto& progress = card.GetGameObject().AddComponent<Pelko::DogProgressDisplay>();
    engine::Image& badge = MetaUi::Circle(t, "Badge", {-340, 0}, 130, MetaUi::kPrimary);
    progress.PlayerLevelTexts.push_back(MetaUi::Text(badge.GetTransform(), "Number", "1", {0, 0}, {120, 120},
                                                     64, engine::Color::White(), true));
    progress.DogNameTexts.push_back(MetaUi::Text(t, "Name", "", {60, 55}, {640, 80}, 60, MetaUi::kInk, true));
    auto& normal = MetaUi::Node(t, "Normal", {60, -45}, {640, 100});
    progress.NormalRoot = normal;
    progress.ProgressFillImages.push_back(
        MetaUi::Bar(normal.GetTransform(), "Progress", {-70, 0}, {440, 44}, MetaUi::kMint));
    progress.CostTexts.push_back(
        MetaUi::Text(normal.GetTransform(), "Cost", "0/0", {225, 0}, {200, 60}, 40, MetaUi::kInk, true));
    auto& preview = MetaUi::Node(t, "Preview", {60, -45}, {640, 100});
    progress.PreviewRoot = preview;
    MetaUi::Icon(preview.GetTransform(), "Lock", "lock", {-250, 0}, 48, MetaUi::kSecondary);
    progress.CostTexts.push_back(
        MetaUi::Text(preview.GetTransform(), "Cost", "0/0", {40, 0}, {440, 60}, 40, MetaUi::kInk, true));
    // Preview has the same place and size as Normal, so the two would overlap if both were active.
    // The card starts on Normal.
    preview.SetActive(false);
}

// An unlock: the icon pops out large and fades while the panel bounces; it settles when the manager moves
// the panel on to the new theme ("Unlocked" back to false).
std::shared_ptr<const engine::AnimatorController> ThemeUnlockAnimation() {
    // Made on the first call and then shared, so building the home screen again reuses the same
    // controller. It is const because a change would reach each animator that holds it.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto pop = std::make_shared<engine::AnimationClip>("ThemeUnlocked", 0.9f);
        // Track names are child names: "IconPop" must match the icon made in BuildThemesPanel, and
        // "" means the animator's own object, the panel. The panel's bounce is over at 0.5, while
        // the icon goes on growing and fading until 0.9.
        pop->AddTrack("IconPop", engine::AnimProperty::LocalScale, {{0.0f, 1.0f}, {0.9f, 2.2f}});
        pop->AddTrack("IconPop", engine::AnimProperty::GraphicAlpha, {{0.0f, 1.0f}, {0.9f, 0.0f}});
        pop->AddTrack("", engine::AnimProperty::LocalScale,
                      {{0.0f, 1.0f}, {0.15f, 1.06f}, {0.35f, 0.98f}, {0.5f, 1.0f}});
        // Idle has one key for each of the three values the pop changes. Without them no clip here
        // would bring the icon back from scale 2.2 and alpha 0. A new track in the pop needs its
        // resting value here too.
        auto idle = std::make_shared<engine::AnimationClip>("ThemeIdle", 0.1f);
        idle->AddTrack("IconPop", engine::AnimProperty::LocalScale, {{0.0f, 1.0f}});
        idle->AddTrack("IconPop", engine::AnimProperty::GraphicAlpha, {{0.0f, 1.0f}});
        idle->AddTrack("", engine::AnimProperty::LocalScale, {{0.0f, 1.0f}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddParameter("Unlocked", engine::AnimatorParameterType::Bool);
        c->AddState("Idle", idle);
        c->AddState("Unlocked", pop);
        c->AddTransition("Idle", "Unlocked").When("Unlocked");
        c->AddTransition("Unlocked", "Idle").When("Unlocked", engine::ConditionMode::IfNot);
        return c;
    }();
    return controller;
}

// The next theme's icon fills up with each win; its price buys it outright.
void BuildThemesPanel(engine::Transform& root, Pelko::BackgroundManager& themes) {
    engine::Image& panel = MetaUi::Panel(root, "ThemesPanel", {0, -400}, {860, 220}, MetaUi::kCard);
    engine::Transform& t = panel.GetTransform();
    // The animator has to be on the panel itself, with IconPop as its direct child, for the clips'
    // track names to find their targets.
    auto& unlock = panel.GetGameObject().AddComponent<engine::Animator>();
    unlock.SetController(ThemeUnlockAnimation());
    themes.themeUnlockAnim = unlock;
    // The three icons share one glyph, place and size, so the mint fill lines up with the grey
    // picture as it rises. Move or resize them together.
    themes.imagePop = MetaUi::Icon(t, "IconPop", "leaf", {-330, 0}, 150, MetaUi::kTrack);
    themes.image = MetaUi::Icon(t, "Icon", "leaf", {-330, 0}, 150, MetaUi::kTrack);
    engine::Image& fill = MetaUi::Icon(t, "IconFill", "leaf", {-330, 0}, 150, MetaUi::kMint);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Vertical);
    themes.imageFill = fill;
    MetaUi::Text(t, "Title", "Next theme", {-60, 45}, {340, 70}, 44, MetaUi::kInk, true);
    themes.percentageBox =
        MetaUi::Text(t, "Percentage", "0% completed", {-60, -35}, {340, 60}, 36, MetaUi::kInk);

    auto& buyObject = MetaUi::Node(t, "BuyTheme", {260, 0}, {260, 130});
    // The buy button is one object with two faces, one per ButtonState. MultipleImageButton holds
    // the faces, and NormalCurrencyButton treats the whole as its single button.
    auto& multi = buyObject.AddComponent<MultipleImageButton>();
    auto& buy = buyObject.AddComponent<Economy::Buttons::NormalCurrencyButton>();
    buy.currency = Currency::Coins;
    buy.button = multi;
    for (ButtonState state : {ButtonState::Active, ButtonState::Inactive}) {
        engine::Button& face =
            MetaUi::PillButton(buyObject.GetTransform(), ToString(state), "", "", {0, 0}, {260, 130},
                               state == ButtonState::Active ? MetaUi::kGold : MetaUi::kTrack);
        // White leaves the coin untinted, as the picture brings its own colours.
        MetaUi::Icon(face.GetTransform(), "Coin", GamePictures::kCoin, {-75, 18}, 44, engine::Color::White());
        engine::Label& price = MetaUi::Text(face.GetTransform(), "Price", "0", {30, 18}, {150, 56}, 40,
                                            engine::Color::White(), true);
        MetaUi::Text(face.GetTransform(), "Buy", "Buy", {0, -32}, {200, 50}, 34, engine::Color::White(),
                     true);
        // Both faces' price labels go to the currency button, while the theme manager has room for
        // one and gets the active face's.
        buy.pricesTexts.push_back(price);
        if (state == ButtonState::Active) themes.priceText = price;
        ImageButtonData data;
        data.state = state;
        data.button = face;
        multi.ButtonsData.push_back(std::move(data));
    }
    // The currency button was given a currency and labels but no amount or theme. The binding is
    // handed both sides, the manager and the button.
    auto& binding = buyObject.AddComponent<ThemeBuyBinding>();
    binding.themes = themes;
    binding.button = buy;
}

} // namespace

void HomeScene::Build() {
    // Loaded before the services are added, so if the load throws, nothing of this scene has been
    // made yet.
    auto themesList = engine::Assets::Load<Pelko::BackgroundsList>(MetaServices::kThemes);
    // A first-time player goes straight on to the first level as the services wake: the screen would
    // only have shown for one frame between the launch screen and the level.
    if (MetaServices::Add()) return;
    engine::GameObject& canvas = MetaServices::AddScreen("HomeCanvas");
    engine::Transform& root = canvas.GetTransform();

    auto& backdrop = MetaUi::Stretched(root, "Backdrop").AddComponent<engine::Image>();
    auto& themes = canvas.AddComponent<Pelko::BackgroundManager>();
    themes.bgList = themesList;
    // The unlock pace comes from the same asset as the list, so it is tuned there and not in this
    // code.
    themes.levelsToUnlockBackground = themesList->levelsToUnlockBackground;
    // These two flags go with the widgets BuildThemesPanel hands over below: icons, percentage,
    // animator and price label. A screen without that panel must not set them.
    themes.hasUnlockUI = true;
    themes.hasPrice = true;
    themes.backgroundUI = backdrop;

    auto& states =
        engine::GameObject::Create("PelkoStateController").AddComponent<Pelko::PelkoStateController>();
    // Must agree with how the views start below: main view active, browser inactive.
    states.DefaultState = PelkoState::HomeMain;

    // The four chips stand 250 apart and even about the middle: -375, -125, 125, 375. A fifth
    // means spacing them anew.
    MetaUi::CurrencyChip(root, static_cast<int>(Currency::Coins), GamePictures::kCoin, MetaUi::kGold,
                         {-375, 860});
    MetaUi::CurrencyChip(root, static_cast<int>(Currency::PelkoCoins), "paw", MetaUi::kPrimary, {-125, 860});
    MetaUi::CurrencyChip(root, static_cast<int>(Currency::Spin), "refresh", MetaUi::kSecondary, {125, 860});
    MetaUi::CurrencyChip(root, static_cast<int>(Currency::Shield), "shield", MetaUi::kMint, {375, 860});

    BuildPetCard(root);
    auto& stage = MetaUi::Node(root, "PetStage", {0, 150}, {600, 600});
    auto& display = stage.AddComponent<Pelko::PelkosDisplayController>();
    // The pet is spawned under the stage, which lies outside both views, so switching views does
    // not hide it.
    display.SpawnTransform = stage.GetTransform();
    display.DogTemplate = MetaTemplates::kPetModel;

    // Main view.
    auto& main = MetaUi::Stretched(root, "MainView");
    BuildThemesPanel(main.GetTransform(), themes);
    engine::Button& play = SceneButton(main.GetTransform(), "PlayButton", "Play", "play", {0, -620},
                                       {760, 180}, MetaUi::kPrimary, MetaServices::kLevelScene, 72);
    // The bottom row is packed by hand from -500 to 500. Measured from the centres, the buttons
    // cover -500 to -120, -100 to 160, 182 to 332 and 350 to 500, leaving gaps of about 20.
    // Widening one means moving its neighbours.
    SceneButton(main.GetTransform(), "DressUpButton", "Dress up", "magic", {-310, -820}, {380, 130},
                MetaUi::kSecondary, "Scenes/Reward", 44);
    StateButton(main.GetTransform(), "PetsButton", "Pets", "paw", {30, -820}, {260, 130}, MetaUi::kMint,
                PelkoState::DogDisplay);
    SceneButton(main.GetTransform(), "SlotsButton", "", "diamond", {257, -820}, {150, 130}, MetaUi::kGold,
                "Scenes/SlotMachine");
    SceneButton(main.GetTransform(), "WorldButton", "", "cubes", {425, -820}, {150, 130}, MetaUi::kInk,
                "Scenes/MetaWorld");

    auto& hint = MetaUi::Node(play.GetTransform(), "PlayHint", {250, -40}, {120, 120});
    MetaUi::Icon(hint.GetTransform(), "Hand", "hand-pointer-o", {0, 0}, 120, MetaUi::kInk);
    hint.SetActive(false);
    // The component goes on the hint's parent, the play button, because the hint itself starts
    // inactive and would take the component with it.
    auto& onboarding =
        hint.GetTransform().Parent()->GetGameObject().AddComponent<Pelko::PelkoOneTimeHandOnboarding>();
    onboarding.onboardingID = "HOME_PLAY_HINT";
    onboarding.onboardingObject = hint;

    // Pet browser.
    auto& browser = MetaUi::Stretched(root, "BrowserView");
    auto& arrows = browser.AddComponent<Pelko::DisplayArrowsController>();
    // The arrows are level with the pet stage at height 150. The stage reaches 300 to each side
    // and the arrows begin at 355, so they stay clear of it.
    arrows.leftArrow = MetaUi::PillButton(browser.GetTransform(), "LeftArrow", "", "arrow-left", {-430, 150},
                                          {150, 150}, MetaUi::kSecondary);
    arrows.rightArrow = MetaUi::PillButton(browser.GetTransform(), "RightArrow", "", "arrow-right",
                                           {430, 150}, {150, 150}, MetaUi::kSecondary);
    StateButton(browser.GetTransform(), "BackButton", "Back", "arrow-left", {0, -620}, {520, 160},
                MetaUi::kPrimary, PelkoState::HomeMain);
    browser.SetActive(false);

    auto& objects = engine::GameObject::Create("PelkoObjectsStateController")
                        .AddComponent<Pelko::PelkoObjectsStateController>();
    // Each link names the objects that belong to a state. The pet card, the stage and the currency
    // chips are in neither list, so these links leave them alone in both views. A new view needs a
    // link of its own here.
    objects.AllLinks.push_back({PelkoState::HomeMain, {engine::Ref<engine::GameObject>(main)}});
    objects.AllLinks.push_back({PelkoState::DogDisplay, {engine::Ref<engine::GameObject>(browser)}});
}

} // namespace Zanto
