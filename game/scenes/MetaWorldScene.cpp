/*
 * Registers the templates of the building world as the program's statics are initialised, and lays
 * out the screen that shows it. The templates are a six-plot world, six buildings that share one
 * animation controller, and two particle bursts, each found later by its name. Build loads the
 * data, adds the services and the world manager, then creates the widgets from top to bottom. As
 * it goes it hands the owner label, counter, world root, build button and visit label to one
 * WorldBuildBinding, which receives the visit taps.
 */
#include "game/scenes/MetaWorldScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Assets.h"
#include "game/framework/scenemanagement/ChangeSceneButton.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "game/meta/world/AnimatedModel.h"
#include "game/meta/world/BuildingAttackButton.h"
#include "game/meta/world/MetaBuildingSettings.h"
#include "game/meta/world/MetaWorldManager.h"
#include "game/meta/world/NameUtils.h"
#include "game/meta/world/PlayerIcons.h"
#include "game/scenes/GamePictures.h"
#include "game/scenes/MetaServices.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/WorldBuildBinding.h"

namespace Zanto {

namespace {

constexpr engine::Color kGrass{0.78f, 0.91f, 0.76f, 1.0f};

// A six-slot world: two rows of three plots.
const engine::TemplateRegistration kMeadow("MeadowWorld", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({900, 700});
    auto& world = root.AddComponent<Pelko::MetaWorldController>();
    MetaUi::Panel(root.GetTransform(), "Ground", {0, 0}, {900, 700}, kGrass);
    for (int i = 0; i < 6; ++i) {
        // Column is i % 3 and the first three go in the upper row: slot 4 gives x = (1 - 1) * 290
        // = 0 and y = -170. Plots 260 by 300 at this spacing leave gaps of 30 across and 40 down,
        // and the outer edges at 420 stay inside the ground's 450.
        const glm::vec2 at{static_cast<float>(i % 3 - 1) * 290.0f, i < 3 ? 170.0f : -170.0f};
        auto& plot = MetaUi::Node(root.GetTransform(), "Slot" + std::to_string(i), at, {260, 300});
        MetaUi::Panel(plot.GetTransform(), "Plot", {0, 0}, {250, 290}, engine::Color{1, 1, 1, 0.45f});
        auto& building = plot.AddComponent<Pelko::MetaWorldBuilding>();
        auto& choice = MetaUi::Node(plot.GetTransform(), "ChooseToBuy", {0, 0}, {230, 270});
        auto& faces = choice.AddComponent<MultipleImageButton>();
        auto& select = choice.AddComponent<IconSelectionButton>();
        select.Button = faces;
        // Two complete faces lie on the same spot, one for each state, and MultipleImageButton
        // gets them as state and button pairs. A state added here needs its own face in that list.
        for (ButtonState state : {ButtonState::Active, ButtonState::Inactive}) {
            engine::Button& face =
                MetaUi::PillButton(choice.GetTransform(), ToString(state), "", "", {0, 0}, {230, 270},
                                   state == ButtonState::Active ? MetaUi::kGold : MetaUi::kCard);
            // Each face adds its own home glyph to the list, in the same order as ButtonsData. The
            // plus sign is left out, so it is not among the icons the selection button works on.
            select.Icons.push_back(
                MetaUi::Icon(face.GetTransform(), "Icon", "home", {0, 10}, 120,
                             state == ButtonState::Active ? engine::Color::White() : MetaUi::kTrack));
            MetaUi::Icon(face.GetTransform(), "Plus", "plus", {80, -100}, 44,
                         state == ButtonState::Active ? engine::Color::White() : MetaUi::kSecondary);
            ImageButtonData data;
            data.state = state;
            data.button = face;
            faces.ButtonsData.push_back(std::move(data));
        }
        // Set once both faces are listed, so the starting state already has a face to go with it.
        faces.state = ButtonState::Inactive;
        building.ChooseToBuyButton = select;
        building.ManualAttackButton = MetaUi::PillButton(plot.GetTransform(), "Attack", "", "gavel",
                                                         {80, -95}, {100, 100}, MetaUi::kPrimary);
        building.ManualAttackButton->GetGameObject().AddComponent<Pelko::BuildingAttackButton>();
        // The attack button starts hidden, so a plot offers no attack until something switches
        // this object on.
        building.ManualAttackButton->GetGameObject().SetActive(false);
        building.settings =
            engine::Assets::Load<Pelko::MetaBuildingSettings>(MetaWorldScene::kBuildingSettings);
        // Plots are added in loop order, so a building's index in this list equals the number in
        // its slot's name.
        world.Buildings.emplace_back(&building);
    }
});

// A building rises out of its plot when built; a raid tips it over and it is gone.
std::shared_ptr<const engine::AnimatorController> BuildingAnimation() {
    // Made on the first call and then shared by every building, so a change to a clip or
    // transition here affects all six kinds.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        // Single keys hold the resting pose: full size, upright and visible. This brings the body
        // back to that pose whatever an earlier clip left behind.
        auto idle = std::make_shared<engine::AnimationClip>("Standing", 0.1f);
        idle->AddTrack("Body", engine::AnimProperty::LocalScale, {{0.0f, 1.0f}});
        idle->AddTrack("Body", engine::AnimProperty::LocalEulerZ, {{0.0f, 0.0f}});
        idle->AddTrack("Body", engine::AnimProperty::Active, {{0.0f, 1.0f}}, true);
        auto build = std::make_shared<engine::AnimationClip>("Built", 0.45f);
        // The body grows from nothing past its full size to 1.18, dips to 0.94 and settles at 1
        // exactly when the clip's 0.45 seconds end.
        build->AddTrack("Body", engine::AnimProperty::LocalScale,
                        {{0.0f, 0.0f}, {0.25f, 1.18f}, {0.35f, 0.94f}, {0.45f, 1.0f}});
        build->AddTrack("Body", engine::AnimProperty::Active, {{0.0f, 1.0f}}, true);
        auto knock = std::make_shared<engine::AnimationClip>("KnockedDown", 0.6f);
        // The body leans 12 degrees one way, then swings to -80 the other way while it shrinks. It
        // reaches zero size at 0.55 and is switched off at 0.58, so nothing visible pops out, and
        // both happen before the clip ends at 0.6.
        knock->AddTrack("Body", engine::AnimProperty::LocalEulerZ,
                        {{0.0f, 0.0f}, {0.15f, 12.0f}, {0.5f, -80.0f}});
        knock->AddTrack("Body", engine::AnimProperty::LocalScale,
                        {{0.0f, 1.0f}, {0.15f, 1.08f}, {0.55f, 0.0f}});
        knock->AddTrack("Body", engine::AnimProperty::Active, {{0.0f, 1.0f}, {0.58f, 0.0f}}, true);
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddParameter("Build", engine::AnimatorParameterType::Trigger);
        c->AddParameter("Destroy", engine::AnimatorParameterType::Trigger);
        c->AddState("Standing", idle);
        c->AddState("Built", build);
        c->AddState("KnockedDown", knock);
        // Both triggers work from any state, so a raid can interrupt a building that is still
        // rising. KnockedDown has no transition of its own, so a fallen building stays down until
        // Build is triggered again, while Built goes on to Standing by itself.
        c->AddAnyStateTransition("Built").When("Build");
        c->AddAnyStateTransition("KnockedDown").When("Destroy");
        c->AddTransition("Built", "Standing").AfterExitTime(1.0f);
        return c;
    }();
    return controller;
}

void RegisterBuilding(const char* name, const char* icon, engine::Color color) {
    // The builder runs later, whenever the template is instantiated, so it captures by value. The
    // icon is copied only as a pointer and must point to text that lasts for the whole run, as the
    // string literals below do.
    engine::Templates::Register(name, [icon, color](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({220, 220});
        // The clips reach this child by the name "Body", so the two must be renamed together. The
        // animator sits on the root instead, so switching the body off does not switch off the
        // object that has to play the next Build.
        auto& body = MetaUi::Stretched(root.GetTransform(), "Body");
        // Circle leaves touches on, and this disc would otherwise catch taps meant for the plot's
        // own buttons.
        MetaUi::Circle(body.GetTransform(), "Base", {0, -10}, 210, engine::Color{1, 1, 1, 0.8f})
            .SetRaycastTarget(false);
        MetaUi::Icon(body.GetTransform(), "Look", icon, {0, 0}, 150, color);
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController(BuildingAnimation());
        root.AddComponent<Pelko::AnimatedModel>().anim = animator;
    });
}

// Effects at a plot: sparkles for a building put up, a grey puff for one knocked down.
void RegisterBurst(const char* name, engine::Color color, int count) {
    engine::Templates::Register(name, [color, count](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({10, 10});
        auto& particles = root.AddComponent<engine::ParticleSystem>();
        // Sizes and speeds are large because they are in canvas units. A particle starts at 34 and
        // shrinks to 34 * 0.3 = 10.2, and at a steady 380 for 0.8 seconds it would travel 304
        // units, about the height of a plot.
        particles.startSize = 34.0f;
        particles.endSizeFactor = 0.3f;
        particles.startSpeed = 380.0f;
        particles.startLifetime = 0.8f;
        particles.shapeRadius = 40.0f;
        // One burst at time zero releases all the particles together.
        particles.bursts = {{0.0f, count}};
        particles.SetStartColor(color);
        particles.Play();
    });
}
// The flag's value is not used; initialising it is what runs the registrations. The palette
// colours passed here are compile-time constants, so they are ready however early this happens.
[[maybe_unused]] const bool kBuildings = [] {
    RegisterBuilding("BuildingHouse", "home", MetaUi::kPrimary);
    RegisterBuilding("BuildingTree", "leaf", MetaUi::kMint);
    RegisterBuilding("BuildingTower", "flag", MetaUi::kSecondary);
    RegisterBuilding("BuildingShop", "shopping-cart", MetaUi::kGold);
    RegisterBuilding("BuildingWell", "tint", MetaUi::kSecondary);
    RegisterBuilding("BuildingCastle", "trophy", MetaUi::kGold);
    RegisterBurst("BuildingSparkle", MetaUi::kGold, 18);
    RegisterBurst("BuildingPuff", engine::Color{0.55f, 0.52f, 0.60f, 0.9f}, 14);
    return true;
}();

} // namespace

void MetaWorldScene::Build() {
    auto config = engine::Assets::Load<Pelko::MetaWorldConfig>(kConfig);
    // The results of these three loads are dropped: they bring a bad file to light before the
    // first object is created. The meadow template loads the building settings again for each
    // plot.
    engine::Assets::Load<Pelko::MetaBuildingSettings>(MetaWorldScene::kBuildingSettings);
    engine::Assets::LoadResource<Pelko::AINamesGenerator::NamesList>("Names/NamesList");
    engine::Assets::LoadResource<Pelko::PlayerIcons>("PlayerIcons/PlayerIcons");
    auto home = engine::Assets::Load<SceneData>(MetaServices::kHomeScene);
    MetaServices::Add();
    engine::GameObject::Create("MetaWorldManager").AddComponent<Pelko::MetaWorldManager>().WorldConfig =
        config;
    engine::GameObject& canvas = MetaServices::AddScreen("MetaWorldCanvas");
    engine::Transform& root = canvas.GetTransform();
    MetaUi::Stretched(root, "Backdrop")
        .AddComponent<engine::Image>()
        .SetColor(engine::Color{0.90f, 0.96f, 0.98f, 1});

    // Positions count from the canvas centre: -430 less half of 130 puts the left edge at -495,
    // which is 45 units inside the edge of a 1080-wide canvas.
    engine::Button& back =
        MetaUi::PillButton(root, "HomeButton", "", "home", {-430, 860}, {130, 130}, MetaUi::kSecondary);
    auto& backChange = back.GetGameObject().AddComponent<ChangeSceneButton>();
    backChange.TargetSceneData = home;
    backChange.button = back;
    MetaUi::CurrencyChip(root, 1, GamePictures::kCoin, MetaUi::kGold, {140, 860});
    MetaUi::CurrencyChip(root, 4, "shield", MetaUi::kMint, {385, 860});

    // The binding is added before the widgets it refers to exist. Its fields are filled one at a
    // time down to visitText, so it has the full set only when Build is nearly done.
    auto& binding = canvas.AddComponent<WorldBuildBinding>();
    binding.ownerText = MetaUi::Text(root, "WorldName", "", {0, 700}, {900, 110}, 70, MetaUi::kInk, true);
    auto& counterObject = MetaUi::Panel(root, "Counter", {0, 580}, {260, 90}, MetaUi::kCard).GetGameObject();
    auto& counter = counterObject.AddComponent<Pelko::MetaBuildingsCounter>();
    MetaUi::Icon(counterObject.GetTransform(), "Icon", "cubes", {-80, 0}, 50, MetaUi::kSecondary);
    counter.counterText = MetaUi::Text(counterObject.GetTransform(), "Count", "0/0", {30, 0}, {160, 80}, 46,
                                       MetaUi::kInk, true);
    binding.counter = counter;
    // An empty holder with the same 900 by 700 size as the meadow template's root.
    auto& worldRoot = MetaUi::Node(root, "WorldRoot", {0, 120}, {900, 700});
    binding.worldRoot = worldRoot.GetTransform();

    auto& buildObject = MetaUi::Node(root, "BuildButton", {0, -470}, {620, 170});
    auto& faces = buildObject.AddComponent<MultipleImageButton>();
    auto& buy = buildObject.AddComponent<Economy::Buttons::NormalCurrencyButton>();
    buy.currency = Economy::Currency::Coins;
    buy.button = faces;
    // As on the plots, each state has a full face of its own, here mint when active and pale when
    // inactive.
    for (ButtonState state : {ButtonState::Active, ButtonState::Inactive}) {
        engine::Button& face =
            MetaUi::PillButton(buildObject.GetTransform(), ToString(state), "", "", {0, 0}, {620, 170},
                               state == ButtonState::Active ? MetaUi::kMint : MetaUi::kTrack);
        MetaUi::Text(face.GetTransform(), "Caption", "Build", {-110, 0}, {260, 120}, 60,
                     engine::Color::White(), true);
        MetaUi::Icon(face.GetTransform(), "Coin", GamePictures::kCoin, {90, 0}, 56, engine::Color::White());
        // Each face carries its own price label and both go to the currency button, so the price
        // can be right whichever face is showing.
        buy.pricesTexts.push_back(MetaUi::Text(face.GetTransform(), "Price", "0", {200, 0}, {160, 100}, 54,
                                               engine::Color::White(), true));
        ImageButtonData data;
        data.state = state;
        data.button = face;
        faces.ButtonsData.push_back(std::move(data));
    }
    binding.buildButton = buy;

    engine::Button& visit = MetaUi::PillButton(root, "VisitButton", "Visit rival", "gavel", {0, -680},
                                               {620, 150}, MetaUi::kPrimary, 52);
    // PillButton creates this child only for a non-empty caption, and the result is used without a
    // check, so the button above must keep some text.
    binding.visitText =
        visit.GetGameObject().GetTransform().Find("Caption")->GetGameObject().GetComponent<engine::Label>();
    // The listener holds a Ref instead of the local reference, so a tap that arrives after the
    // binding is gone gets null and does nothing.
    engine::Ref<WorldBuildBinding> self(binding);
    visit.OnClick().AddListener([self] {
        if (auto* b = self.Get()) b->ToggleVisit();
    });
}

} // namespace Zanto
