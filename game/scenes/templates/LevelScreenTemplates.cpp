// The level's own screen and windows: the in-level screen ("VantorInGameScreen", built into the level
// scene), its energy icon and buy hint hand, and the win, lose and revive windows. Flat panels, the icon
// font and large type, laid out on the 1080x1920 reference canvas so they read at phone size.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Assets.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "game/framework/gamemode/GameMode.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/scenemanagement/ChangeSceneButton.h"
#include "game/scenes/LevelPauseAndOnboarding.h"
#include "game/scenes/MetaLevelHooks.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "game/framework/windows/WindowTemplateRegistry.h"
#include "game/level/ui/EnergyBar.h"
#include "game/level/ui/GoalElementUI.h"
#include "game/level/windows/VantorInGameScreenWindow.h"
#include "game/level/windows/VantorLoseScreenWindow.h"
#include "game/level/windows/VantorReviveScreenWindow.h"
#include "game/level/windows/VantorWinScreenWindow.h"
#include "game/scenes/templates/LevelScreenStyle.h"

#include <memory>
#include <string>

namespace Zanto {
namespace {

using engine::AnimProperty;
using engine::Color;
using engine::GameObject;
using namespace LevelScreenStyle;
using Vantor::EnergyBar;

// Three slots 200 wide with two gaps of 26 take 652 units, which just fits the "Goals" area of
// 660. A fourth slot would need a new layout there.
constexpr int kGoalSlots = 3;
// The bars around the board are solid: stacks that reach under them must not show through.
constexpr Color kBar{kPanel.r, kPanel.g, kPanel.b, 1.0f};
// These serve as anchor and pivot at once, so offsets point inward from the named edge: negative
// from the top and the right, positive from the bottom and the left.
constexpr glm::vec2 kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f}, kCentre{0.5f, 0.5f};
constexpr glm::vec2 kLeft{0.0f, 0.5f}, kRight{1.0f, 0.5f};

// A short scale pulse of the animated object, for "Fill", "Receive" and the like.
std::shared_ptr<engine::AnimationClip> Pulse(const char* name, float length, float peak) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length);
    // The empty path addresses the animated object itself. The peak comes at 40% of the length, so
    // a pulse of 0.3 seconds peaks at 0.12. Scale starts and ends at 1, which leaves no changed
    // size behind. A peak below 1 makes the object shrink instead, as for a pressed button.
    clip->AddTrack("", AnimProperty::LocalScale, {{0, 1}, {length * 0.4f, peak}, {length, 1}});
    return clip;
}

// Rest, plus a pulse state for each trigger.
std::shared_ptr<engine::AnimatorController>
PulseController(std::initializer_list<std::pair<const char*, float>> triggers) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Rest");
    // One name serves as trigger, state and clip, so the code that fires a trigger must use
    // exactly the name given here.
    for (const auto& [trigger, peak] : triggers) {
        controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        controller->AddState(trigger, Pulse(trigger, 0.3f, peak));
        // A trigger that arrives while its own pulse is still playing starts the pulse again, so
        // quick repeats stay visible.
        controller->AddAnyStateTransition(trigger).When(trigger).canTransitionToSelf = true;
        // The way back to Rest has no condition besides the exit time, so no second trigger is
        // needed to end a pulse.
        controller->AddTransition(trigger, "Rest").AfterExitTime(1.0f);
    }
    return controller;
}

// The energy icon's looks as values of "State" (see EnergyBar::IconState): a colour each, the selected ones
// a little larger, the low warning pulsing.
std::shared_ptr<const engine::AnimatorController> EnergyIconController() {
    // Built on the first call and then shared by the icons. It is handed out as const because a
    // change would show on all of them.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddParameter("State", engine::AnimatorParameterType::Int);
        struct Look {
            const char* name;
            Color color;
            float scale;
            bool pulse;
        };
        // The row index is the value of "State": 0 is Active, 3 is LowWarning, 5 is LowSelected.
        // Reordering the rows changes what the values mean, and a new row also needs the loop's
        // limit of 6 raised.
        const Look looks[] = {{"Active", kEnergy, 1.0f, false},
                              {"Selected", Color(1.0f, 0.97f, 0.75f, 1.0f), 1.15f, false},
                              {"Deselected", Color(0.80f, 0.66f, 0.25f, 1.0f), 1.0f, false},
                              {"LowWarning", Color(1.0f, 0.48f, 0.30f, 1.0f), 1.0f, true},
                              {"Deactive", Color(0.32f, 0.34f, 0.45f, 1.0f), 0.9f, false},
                              {"LowSelected", Color(1.0f, 0.72f, 0.60f, 1.0f), 1.15f, false}};
        for (int i = 0; i < 6; ++i) {
            const Look& look = looks[i];
            auto clip =
                std::make_shared<engine::AnimationClip>(look.name, look.pulse ? 0.8f : 0.2f, look.pulse);
            // The track's function outlives this table, so it captures its own copy of the colour
            // and no reference to the row.
            const Color colour = look.color;
            // A single key at time 0 is enough: the function ignores the track's value and paints
            // the same colour whenever it runs. It colours the Image on the animated object itself
            // and does nothing if there is none.
            clip->AddCustomTrack("",
                                 [colour](GameObject& go, float) {
                                     if (auto* image = go.GetComponent<engine::Image>())
                                         image->SetColor(colour);
                                 },
                                 {{0, 1}});
            // The looping pulse goes 1, 1.1, 1 over 0.8 seconds; equal ends avoid a jump when it
            // repeats. It doesn't read the row's scale. The other looks settle in 0.2 seconds from
            // 90% of their scale: Selected grows from 1.035 to 1.15.
            if (look.pulse)
                clip->AddTrack("", AnimProperty::LocalScale, {{0, 1}, {0.4f, 1.1f}, {0.8f, 1}});
            else
                clip->AddTrack("", AnimProperty::LocalScale, {{0, look.scale * 0.9f}, {0.2f, look.scale}});
            c->AddState(look.name, clip);
            // Transitions start from any state, so the icon can go straight from one look to
            // another just by setting the number.
            c->AddAnyStateTransition(look.name).When("State", engine::ConditionMode::Equals,
                                                     static_cast<float>(i));
        }
        return c;
    }();
    return controller;
}

const engine::TemplateRegistration kEnergyIcon("EnergyIcon", [](GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({70, 80});
    // The hexagon's image sits on the root, next to the animator, because the looks recolour the
    // animated object itself. The bolt is a child: it scales along but keeps its dark colour in
    // every look. Panel makes images sliced, so the type is set back to Simple afterwards.
    auto& hex = Panel(root, kEnergy, "Hexagon");
    hex.SetType(engine::ImageType::Simple);
    Icon(root.GetTransform(), "Bolt", "bolt", kCentre, {0, 0}, 40, Color(0.16f, 0.17f, 0.30f, 0.9f));
    root.AddComponent<engine::Animator>().SetController(EnergyIconController());
});

const engine::TemplateRegistration kBuyEnergyHand("BuyEnergyHand", [](GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({130, 130});
    auto& image = root.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprites::Get("icon/hand-pointer-o"));
    // The hand is a hint over the buy button and must not catch the tap meant for that button.
    image.SetRaycastTarget(false);
    auto controller = std::make_shared<engine::AnimatorController>();
    auto bob = std::make_shared<engine::AnimationClip>("Bob", 0.9f, true);
    // Shrinks to 0.85 and returns to 1 within the clip's 0.9 seconds, so the loop closes without a
    // jump.
    bob->AddTrack("", AnimProperty::LocalScale, {{0, 1}, {0.45f, 0.85f}, {0.9f, 1}});
    controller->AddState("Bob", bob);
    root.AddComponent<engine::Animator>().SetController(controller);
});

// One look of a multi-state button: a rounded face with its own button.
ImageButtonData AddFace(GameObject& parent, ButtonState state, const char* name, const Color& color) {
    // The face stretches over its parent, so faces added to the same button cover each other. The
    // returned data ties the state to this face's button and animator; the caller collects it in
    // the ButtonsData of the MultipleImageButton on the parent.
    auto& face = GameObject::Create(name, &parent.GetTransform());
    face.AddComponent<engine::RectTransform>().Stretch();
    auto& image = Panel(face, color);
    auto& button = face.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    ImageButtonData data;
    data.state = state;
    data.button = engine::Ref<engine::Button>(&button);
    data.anim = engine::Ref<engine::Animator>(&face.AddComponent<engine::Animator>());
    // A peak of 0.9 makes the face dip when "Pressed" is triggered. The animator sits on the face,
    // so the parent and the other face keep their size.
    data.anim->SetController(PulseController({{"Pressed", 0.9f}}));
    return data;
}

// Builds one goal card and gives its parts to the GoalElementUI on the same object. The slot's own
// position is {0, 0} because the layout group of the "Goals" row arranges the slots.
GameObject& BuildGoalSlot(engine::Transform& parent, int index) {
    auto& slot = Child(parent, "GoalSlot_" + std::to_string(index), kCentre, {0, 0}, {200, 214});
    Panel(slot, kPanelLight);
    auto& goal = slot.AddComponent<Vantor::GoalElementUI>();

    // Ring and badge share a centre: the ring is 132 high from 14 below the top, the badge 112
    // from 24 below, so both centres are 80 down. The badge is created later and covers the
    // middle, which leaves a rim 10 units wide to show the progress. When one size changes, its
    // offset has to change too.
    auto& ring = Child(slot.GetTransform(), "Fill", kTop, {0, -14}, {132, 132});
    auto& fill = ring.AddComponent<engine::Image>();
    fill.SetSprite(engine::Sprites::Get("Circle"));
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Radial360);
    fill.SetFillOrigin(2);
    fill.SetColor(kGood);
    // Progress starts empty; the goal gets this image as goalFill below.
    fill.SetFillAmount(0.0f);
    auto& badgeObject = Child(slot.GetTransform(), "Badge", kTop, {0, -24}, {112, 112});
    auto& badge = badgeObject.AddComponent<engine::Image>();
    badge.SetSprite(engine::Sprites::Get("Circle"));
    badge.SetColor(Color(0.93f, 0.94f, 0.99f, 1.0f));
    // The goal's picture: set with the goal.
    auto& icon =
        Child(badgeObject.GetTransform(), "Icon", kCentre, {0, 0}, {92, 92}).AddComponent<engine::Image>();
    icon.SetRaycastTarget(false);

    auto& counter = Child(slot.GetTransform(), "Counter", kBottom, {0, 6}, {196, 64});
    auto& counterText = Text(counter.GetTransform(), "Text", "0/0", 46);

    goal.goalFill = engine::Ref<engine::Image>(&fill);
    goal.goalImage = engine::Ref<engine::Image>(&icon);
    goal.goalBadge = engine::Ref<engine::Image>(&badge);
    goal.goalCounterText = engine::Ref<engine::Label>(&counterText);
    auto& anim = slot.AddComponent<engine::Animator>();
    // "Fill" is a light bump and "Complete" a stronger one. The animator is on the slot, so the
    // whole card pulses with ring, picture and counter.
    anim.SetController(PulseController({{"Fill", 1.08f}, {"Complete", 1.2f}}));
    goal.anim = engine::Ref<engine::Animator>(&anim);
    return slot;
}

// Builds the bar's objects and fills in the references EnergyBar works with, then gives the bar to
// the screen. From left to right: the bolt, the count, the row of icons and the buy button. The
// panel covers heights 340 to 510 above the bottom edge, directly over the power-up bar's holder,
// which ends at 335.
void BuildEnergyBar(GameObject& root, Vantor::VantorInGameScreenWindow& screen) {
    auto& panel = Child(root.GetTransform(), "EnergyBar", kBottom, {0, 340}, {1020, 170});
    Panel(panel, kBar);
    auto& bar = panel.AddComponent<EnergyBar>();
    panel.AddComponent<engine::Animator>().SetController(PulseController({{"Receive", 1.04f}}));
    bar.energyModuleAnim = engine::Ref<engine::Animator>(panel.GetComponent<engine::Animator>());
    screen.energyBar = engine::Ref<EnergyBar>(&bar);

    auto& bolt = Icon(panel.GetTransform(), "EnergyTarget", "bolt", kLeft, {34, 0}, 84, kEnergy);
    // Icon creates its object through Child, which gives it a RectTransform, so this lookup finds
    // one.
    bar.fxTarget =
        engine::Ref<engine::RectTransform>(bolt.GetGameObject().GetComponent<engine::RectTransform>());
    auto& count = Child(panel.GetTransform(), "MoveText", kLeft, {118, 0}, {110, 120});
    auto& moveText = Text(count.GetTransform(), "Text", "0", 76, kText);
    bar.moveText = engine::Ref<engine::Label>(&moveText);
    // Has the same rectangle as the count, so it can take its place without moving anything else.
    // It starts hidden, otherwise the two texts would overlap.
    auto& infinite = Child(panel.GetTransform(), "InfiniteIcon", kLeft, {118, 0}, {110, 120});
    Text(infinite.GetTransform(), "Text", "\xE2\x88\x9E", 90, kText);
    infinite.SetActive(false);
    bar.infiniteIcon = engine::Ref<GameObject>(&infinite);

    // The row covers 236 to 736 and the buy button starts at 750. Six icons of 70 with gaps of 10
    // take 470 of the 500 units; a seventh would make it 550.
    auto& icons = Child(panel.GetTransform(), "EnergyIcons", kLeft, {236, 0}, {500, 110});
    auto& layout = icons.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    bar.horizontalLayout = engine::Ref<engine::HorizontalLayoutGroup>(&layout);
    bar.layoutHolder = engine::Ref<engine::Transform>(&icons.GetTransform());
    // Both strings are template names and must match the registrations of the energy icon and the
    // hand above.
    bar.energyIconTemplate = "EnergyIcon";
    bar.onboardingHandParent = "BuyEnergyHand";

    auto& buy = Child(panel.GetTransform(), "BuyEnergyButton", kRight, {-20, 0}, {250, 136});
    auto& button = buy.AddComponent<MultipleImageButton>();
    ImageButtonData active = AddFace(buy, ButtonState::Active, "Active", kGood);
    ImageButtonData inactive = AddFace(buy, ButtonState::Inactive, "Inactive", kOff);
    // Adds the same bolt and amount to a face and returns the label. The two faces have separate
    // labels, which the bar holds in separate references, so a new amount must be written to both.
    auto amountLabel = [](ImageButtonData& face) -> engine::Label& {
        auto& row = Child(face.button->GetTransform(), "Amount", kTop, {0, -6}, {240, 74});
        Icon(row.GetTransform(), "Bolt", "bolt", kLeft, {34, 0}, 52, kEnergy);
        auto& textRow = Child(row.GetTransform(), "Text", kRight, {-30, 0}, {140, 74});
        return Text(textRow.GetTransform(), "Text", "+5", 54);
    };
    bar.buyEnergyAmountText = engine::Ref<engine::Label>(&amountLabel(active));
    bar.inActiveBuyEnergyAmountText = engine::Ref<engine::Label>(&amountLabel(inactive));
    // The price tag is a child of the button, not of a face, and is created after both faces, so
    // one tag serves both looks and lies over them.
    auto& tag = Child(buy.GetTransform(), "PriceTag", kBottom, {0, 8}, {170, 50});
    Panel(tag, Color(0.08f, 0.10f, 0.18f, 0.55f), "Bar");
    Coin(tag.GetTransform(), "Coin", kLeft, {10, 0}, 40);
    auto& costRow = Child(tag.GetTransform(), "Cost", kRight, {-14, 0}, {110, 50});
    bar.buyEnergyCostText = engine::Ref<engine::Label>(&Text(costRow.GetTransform(), "Active", "0", 38));
    bar.inActiveBuyEnergyCostText =
        engine::Ref<engine::Label>(&Text(costRow.GetTransform(), "Inactive", "0", 38));
    // The two cost labels fill the same spot, so one of them has to be off. The active one shows
    // at the start.
    bar.inActiveBuyEnergyCostText->GetGameObject().SetActive(false);
    bar.buyEnergyPriceTag = engine::Ref<GameObject>(&tag);
    // The list takes copies of the face data. The order in the list is active, then inactive, and
    // the state inside each entry names its look.
    button.ButtonsData = {active, inactive};
    bar.buyEnergyButton = engine::Ref<MultipleImageButton>(&button);
}

// Builds a notice that starts switched off; the caller keeps a reference to the returned object so
// that it can be shown later.
GameObject& Pill(GameObject& root, const char* name, glm::vec2 position, glm::vec2 size, const Color& color,
                 const char* icon, const std::string& text) {
    auto& pill = Child(root.GetTransform(), name, kBottom, position, size);
    Panel(pill, color);
    Icon(pill.GetTransform(), "Icon", icon, kLeft, {28, 0}, size.y * 0.6f, kText);
    // The width leaves room for the icon at the left. For a pill of 520 by 96 the text is 414 wide
    // and covers 86 to 500, while the icon, 57.6 wide from 28, ends just before it.
    auto& textRow = Child(pill.GetTransform(), "Text", kRight, {-20, 0}, {size.x - size.y - 10, size.y});
    Text(textRow.GetTransform(), "Text", text, 42);
    pill.SetActive(false);
    return pill;
}

const engine::TemplateRegistration kInGameScreen("VantorInGameScreen", [](GameObject& root) {
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::CanvasGroup>();
    // The window component comes before the parts, because the steps below write their references
    // straight into it.
    auto& screen = root.AddComponent<Vantor::VantorInGameScreenWindow>();

    // Pause, level number and goals share the top panel, so the whole band under it is the board's.
    auto& top = Child(root.GetTransform(), "TopPanel", kTop, {0, -30}, {1020, 250});
    Panel(top, kBar);
    Vantor::AddPauseButton(top.GetTransform());
    // The first 156 units of the panel stay free for the pause button. The block then ends at 336,
    // and the goals, 660 wide and 20 from the right edge, start at 340. Widening one of them makes
    // them overlap.
    auto& level = Child(top.GetTransform(), "LevelBlock", kLeft, {156, 0}, {180, 214});
    Panel(level, kPanelLight);
    auto& caption = Child(level.GetTransform(), "Caption", kTop, {0, -14}, {170, 56});
    Text(caption.GetTransform(), "Text", "LEVEL", 40, kMuted);
    auto& number = Child(level.GetTransform(), "Number", kBottom, {0, 16}, {170, 130});
    screen.levelText = engine::Ref<engine::Label>(&Text(number.GetTransform(), "Text", "1", 104));

    auto& goals = Child(top.GetTransform(), "Goals", kRight, {-20, 0}, {660, 214});
    auto& goalLayout = goals.AddComponent<engine::HorizontalLayoutGroup>();
    goalLayout.spacing = 26;
    goalLayout.childAlignment = engine::TextAnchor::MiddleCenter;
    // The list follows the order on screen, left to right. BuildGoalSlot adds the GoalElementUI
    // itself, so the lookup on the returned slot finds it.
    for (int i = 0; i < kGoalSlots; ++i)
        screen.goalElementUI.emplace_back(
            BuildGoalSlot(goals.GetTransform(), i).GetComponent<Vantor::GoalElementUI>());

    BuildEnergyBar(root, screen);

    // The holder covers heights 125 to 335. The screen gets the holder and not the bar inside it,
    // so it can treat the bar as one object, with a CanvasGroup for its opacity or input.
    auto& holder = Child(root.GetTransform(), "PowerUpBarHolder", kBottom, {0, 125}, {1020, 210});
    holder.AddComponent<engine::CanvasGroup>();
    screen.cardManager = engine::Ref<GameObject>(&holder);
    engine::Instantiate("PowerUpBar", &holder.GetTransform());

    // Built after the energy bar because this notice reaches over it: it covers heights 430 to
    // 526, while the bar ends at 510. The second notice starts at 540, so both can be shown at
    // once.
    screen.lowLevelFeeback = engine::Ref<GameObject>(
        &Pill(root, "LowEnergyWarning", {0, 430}, {520, 96}, kWarn, "warning", "Low energy!"));
    screen.usePowerUpWarning = engine::Ref<GameObject>(&Pill(root, "UsePowerUpWarning", {0, 540}, {860, 96},
                                                             Color(0.45f, 0.32f, 0.85f, 0.95f), "magic",
                                                             "No merges left: use a power-up!"));
});

// The level scene's data, so the lose window's button loads the level again.
std::shared_ptr<const SceneData> LevelSceneData() {
    return engine::Assets::Load<SceneData>("Scenes/Level");
}

// A dimmed full-screen window with a centred card: a round icon on top, a title and a line of text.
GameObject& Card(GameObject& root, const char* icon, const Color& iconColor, const std::string& title,
                 const std::string& line) {
    // Sets up the window's root and returns the card, not the root. Window code adds its component
    // to the root and hangs its contents on the card, so the dimming stays full-screen whatever
    // the card holds.
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::CanvasGroup>();
    auto& shade = Panel(root, kDim, "White");
    shade.SetType(engine::ImageType::Simple);
    shade.SetRaycastTarget(true); // nothing below the window takes a tap while it is open
    auto& card = Child(root.GetTransform(), "Card", kCentre, {0, -20}, {880, 860});
    Panel(card, Color(0.16f, 0.18f, 0.31f, 0.98f));
    // The badge hangs from the card's top edge with its own top 110 above it, so 120 of its 230
    // units lie inside the card. The title starts 150 down, which leaves 30 units between them.
    auto& badge = Child(card.GetTransform(), "Badge", kTop, {0, 110}, {230, 230});
    Panel(badge, iconColor, "Circle").SetType(engine::ImageType::Simple);
    Icon(badge.GetTransform(), "Icon", icon, kCentre, {0, 0}, 130, kText);
    auto& titleRow = Child(card.GetTransform(), "Title", kTop, {0, -150}, {820, 110});
    Text(titleRow.GetTransform(), "Text", title, 78);
    auto& lineRow = Child(card.GetTransform(), "Line", kTop, {0, -260}, {820, 80});
    Text(lineRow.GetTransform(), "Text", line, 44, kMuted, false);
    return card;
}

// "+N" coins with the coin icon; returns the label that shows N.
engine::Label& CoinReward(GameObject& card) {
    // The plus sign is a label of its own, so the window can write the bare number into the
    // returned one. That label shows 0 until it is set.
    auto& row = Child(card.GetTransform(), "Reward", kCentre, {0, 20}, {420, 130});
    Panel(row, kPanelLight, "Bar");
    Coin(row.GetTransform(), "Coin", kLeft, {26, 0}, 92);
    auto& plus = Child(row.GetTransform(), "Plus", kLeft, {130, 0}, {60, 110});
    Text(plus.GetTransform(), "Text", "+", 70, kCoin);
    auto& amount = Child(row.GetTransform(), "Amount", kRight, {-30, 0}, {210, 110});
    return Text(amount.GetTransform(), "Text", "0", 76, kCoin);
}

// A button along the card's bottom: y counts from the card's lower edge to the button's, so {0,
// 70} covers heights 70 to 220.
engine::Button& WideButton(GameObject& card, const char* name, const std::string& text, const Color& color,
                           glm::vec2 position) {
    auto& go = Child(card.GetTransform(), name, kBottom, position, {620, 150});
    auto& image = Panel(go, color);
    auto& button = go.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    Text(go.GetTransform(), "Text", text, 62);
    return button;
}

void ReloadLevelOnClick(engine::Button& button) {
    // The scene change sits on the button's own object and gets that button and the target scene
    // as data, so this code adds no listener of its own.
    auto& change = button.GetGameObject().AddComponent<ChangeSceneButton>();
    change.button = engine::Ref<engine::Button>(&button);
    change.TargetSceneData = LevelSceneData();
}

const WindowTemplateRegistration<Vantor::VantorWinScreenWindow>
    kWinWindow("VantorWinScreenWindow", [](GameObject& root) {
        // Card comes first because it gives the root its rectangle and CanvasGroup and returns the
        // place for the contents. The window component then goes on the root, where it keeps the
        // reward label.
        auto& card = Card(root, "trophy", kCoin, "Level complete!", "Well played. Your reward:");
        auto& window = root.AddComponent<Vantor::VantorWinScreenWindow>();
        window.coinLootText = engine::Ref<engine::Label>(&CoinReward(card));
        // The pet-coin award and the theme step, and the continue button that leads Home.
        AddMetaToWinWindow(card);
    });

const WindowTemplateRegistration<Vantor::VantorLoseScreenWindow>
    kLoseWindow("VantorLoseScreenWindow", [](GameObject& root) {
        // Built like the win window, but with a retry button at the bottom. The window doesn't
        // hold that button: loading the level again is left to the component that
        // ReloadLevelOnClick adds.
        auto& card = Card(root, "frown-o", kWarn, "Level failed", "Out of energy. You still get:");
        auto& window = root.AddComponent<Vantor::VantorLoseScreenWindow>();
        window.coinLootText = engine::Ref<engine::Label>(&CoinReward(card));
        ReloadLevelOnClick(
            WideButton(card, "RetryButton", "Try again", Color(0.26f, 0.52f, 0.90f, 1.0f), {0, 70}));
    });

const WindowTemplateRegistration<Vantor::VantorReviveScreenWindow>
    kReviveWindow("VantorReviveScreenWindow", [](GameObject& root) {
        auto& card = Card(root, "bolt", Color(0.95f, 0.62f, 0.15f, 1.0f), "Out of energy!",
                          "Refill your energy and keep going?");
        auto& window = root.AddComponent<Vantor::VantorReviveScreenWindow>();

        // The refill button is placed from the card's centre and covers heights 335 to 505 above
        // the card's bottom. "Give up" ends at 220, so the two stay well apart.
        auto& revive = Child(card.GetTransform(), "ReviveButton", kCentre, {0, -10}, {620, 170});
        auto& button = revive.AddComponent<MultipleImageButton>();
        ImageButtonData active = AddFace(revive, ButtonState::Active, "Active", kGood);
        ImageButtonData inactive = AddFace(revive, ButtonState::Inactive, "Inactive", kOff);
        // The label and the price go into both faces, so the button reads the same whether it is
        // active or not. The loop adds one cost label per face, and reviveCostLabels holds two in
        // the end; a new price has to be written to both.
        for (ImageButtonData* face : {&active, &inactive}) {
            engine::Transform& faceRoot = face->button->GetTransform();
            auto& label = Child(faceRoot, "Label", kLeft, {40, 0}, {300, 150});
            Text(label.GetTransform(), "Text", "Refill", 62);
            auto& price = Child(faceRoot, "Price", kRight, {-30, 0}, {220, 100});
            Panel(price, Color(0.08f, 0.10f, 0.18f, 0.45f), "Bar");
            Coin(price.GetTransform(), "Coin", kLeft, {12, 0}, 68);
            auto& cost = Child(price.GetTransform(), "Cost", kRight, {-14, 0}, {130, 100});
            window.reviveCostLabels.emplace_back(&Text(cost.GetTransform(), "Text", "0", 52));
        }
        button.ButtonsData = {active, inactive};
        window.reviveButton = engine::Ref<MultipleImageButton>(&button);

        // Giving up gets no listener here: the window receives the button as closeButton and has
        // to react to it itself.
        window.closeButton =
            engine::Ref<engine::Button>(&WideButton(card, "GiveUpButton", "Give up", kPanelLight, {0, 70}));
    });

} // namespace
} // namespace Zanto
