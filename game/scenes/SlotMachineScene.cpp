/*
 * Registers the symbol and reel templates at static initialisation, then builds the slot machine
 * screen. Build places as many reels as the config asks for, hides their overrun behind
 * backdrop-coloured covers and frame bars, and puts the text and buttons on top. Later siblings
 * draw over earlier ones, so moving a block can bury it. A spin goes from the button faces to the
 * currency button, priced at one Spin, and on to the spin component that refers to it.
 */
#include "game/scenes/SlotMachineScene.h"

#include "engine/core/Templates.h"
#include "engine/storage/Assets.h"
#include "game/framework/economy/buttons/NormalCurrencyButton.h"
#include "game/framework/scenemanagement/ChangeSceneButton.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "game/framework/ui/progress/AnimatedProgressDisplay.h"
#include "game/framework/ui/progress/ImageFillProgressViewUpdater.h"
#include "game/meta/slots/SlotMachineActions.h"
#include "game/meta/slots/SlotMachineController.h"
#include "game/meta/slots/SlotMachineProvider.h"
#include "game/meta/slots/SlotMachineResultController.h"
#include "game/meta/slots/SlotResultDisplay.h"
#include "game/meta/slots/SpinCounterController.h"
#include "game/meta/slots/SpinSlotMachineButton.h"
#include "game/scenes/GamePictures.h"
#include "game/scenes/MetaServices.h"
#include "game/scenes/MetaUi.h"

namespace Zanto {

namespace {

// The templates take their sizes from these two constants, but the frame in Build uses fixed
// numbers. A slot height of 190 would make a reel 3 * 190 + 2 * 12 = 594 high, more than the 570
// the frame leaves open.
constexpr float kSlotHeight = 180.0f;
constexpr float kSpacing = 12.0f;
constexpr engine::Color kMachine{0.36f, 0.30f, 0.62f, 1.0f};
constexpr engine::Color kBackdrop{0.91f, 0.93f, 1.0f, 1.0f};

const engine::TemplateRegistration kSlot("SlotSymbol", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({200, kSlotHeight});
    auto& slot = root.AddComponent<Pelko::SlotMachineSlot>();
    MetaUi::Panel(root.GetTransform(), "Tile", {0, 0}, {200, kSlotHeight}, MetaUi::kCard);
    slot.centerElement = MetaUi::Icon(root.GetTransform(), "Symbol", "star", {0, 0}, 110, MetaUi::kPrimary);
});

const engine::TemplateRegistration kReel("SlotReel", [](engine::GameObject& root) {
    // Room for three symbols and the two gaps between them: 3 * 180 + 2 * 12 = 564. The strip
    // inside is only one symbol high.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({220, 3 * kSlotHeight + 2 * kSpacing});
    auto& row = root.AddComponent<Pelko::SlotMachineRow>();
    auto& strip = MetaUi::Node(root.GetTransform(), "Strip", {0, 0}, {220, kSlotHeight});
    row.rowTransform = strip.GetTransform();
    // Has to match the name kSlot is registered under, since the link between the two is this
    // string.
    row.slotTemplate = "SlotSymbol";
    row.slotHeight = kSlotHeight;
    row.spacing = kSpacing;
});

} // namespace

void SlotMachineScene::Build() {
    auto config = engine::Assets::Load<Pelko::SlotMachineConfig>(kConfig);
    auto home = engine::Assets::Load<SceneData>(MetaServices::kHomeScene);
    MetaServices::Add();
    engine::GameObject::Create("SlotMachineProvider").AddComponent<Pelko::SlotMachineProvider>();
    engine::GameObject::Create("SlotMachineResultController")
        .AddComponent<Pelko::SlotMachineResultController>();
    engine::GameObject& canvas = MetaServices::AddScreen("SlotMachineCanvas");
    engine::Transform& root = canvas.GetTransform();
    auto& backdrop = MetaUi::Stretched(root, "Backdrop").AddComponent<engine::Image>();
    backdrop.SetColor(kBackdrop);

    MetaUi::Panel(root, "Machine", {0, 250}, {900, 820}, kMachine);
    auto& reels = MetaUi::Node(root, "Reels", {0, 250}, {760, 600});
    auto& machine = reels.AddComponent<Pelko::SlotMachineController>();
    machine.Config = config;
    machine.Weights = engine::Assets::Load<Pelko::SlotsWeightsSettings>(kWeights);
    machine.rowsLayoutGroup = reels.GetTransform();
    // The reels sit side by side; the strips run past the window, so the machine's frame is drawn over them.
    for (int i = 0; i < config->numberOfRows; ++i) {
        engine::GameObject* reel = engine::Instantiate(config->rowTemplate, &reels.GetTransform());
        // A reel that can't be made is skipped: its place stays empty and rows ends up shorter
        // than numberOfRows.
        if (!reel) continue;
        // Centres the reels on x 0 with a pitch of 240, the reel width of 220 plus a gap of 20.
        // Three reels land on -240, 0 and 240. Two land on -120 and 120, which is why the division
        // is done in floats. Four would span 3 * 240 + 220 = 940 and stick out of the 900 wide
        // machine.
        const float x = (static_cast<float>(i) - (config->numberOfRows - 1) / 2.0f) * 240.0f;
        reel->GetComponent<engine::RectTransform>()->SetAnchoredPosition({x, 0});
        machine.rows.emplace_back(reel->GetComponent<Pelko::SlotMachineRow>());
    }
    auto cover = [&root](const char* name, glm::vec2 at, glm::vec2 size) {
        MetaUi::Node(root, name, at, size).AddComponent<engine::Image>().SetColor(kBackdrop);
    };
    // The covers and bars leave an opening from y -35 (bottom bar, -90 + 55) to 535 (top bar, 590
    // - 55). The reels, 564 high around 250, fill -32 to 532, so three symbols just fit and what
    // runs past them is painted over.
    cover("FrameTop", {0, 860}, {1080, 620});
    MetaUi::Panel(root, "FrameTopBar", {0, 590}, {900, 110}, kMachine);
    MetaUi::Panel(root, "FrameBottomBar", {0, -90}, {900, 110}, kMachine);
    cover("FrameBottom", {0, -580}, {1080, 880});
    // What the last spin won, on the bar under the reels.
    auto& result = MetaUi::Node(root, "Result", {0, -90}, {860, 100});
    auto& resultDisplay = result.AddComponent<Pelko::SlotResultDisplay>();
    auto& resultContent = MetaUi::Stretched(result.GetTransform(), "Content");
    resultDisplay.resultRoot = resultContent;
    resultDisplay.rewardWrapper = "+{0} coins";
    resultDisplay.resultText =
        MetaUi::Text(resultContent.GetTransform(), "Text", "", {0, 0}, {820, 100}, 64, MetaUi::kGold, true);
    // After the covers, so they draw over them.
    MetaUi::Text(root, "Title", "Lucky spin", {0, 860}, {700, 110}, 76, MetaUi::kInk, true);
    MetaUi::CurrencyChip(root, 1, GamePictures::kCoin, MetaUi::kGold, {0, 730});
    engine::Button& back =
        MetaUi::PillButton(root, "HomeButton", "", "home", {-430, 860}, {130, 130}, MetaUi::kSecondary);
    auto& backChange = back.GetGameObject().AddComponent<ChangeSceneButton>();
    backChange.TargetSceneData = home;
    backChange.button = back;

    auto& counter =
        MetaUi::Node(root, "SpinCounter", {0, -250}, {700, 100}).AddComponent<Pelko::SpinCounterController>();
    MetaUi::Icon(counter.GetTransform(), "Icon", "refresh", {-300, 0}, 64, MetaUi::kSecondary);
    // The references run one way: counter to animated display, display to this updater, updater to
    // the bar's fill image. Leaving out one link would cut the counter off from the bar.
    auto& spinsFill = counter.GetGameObject().AddComponent<ImageFillProgressViewUpdater>();
    spinsFill.fillImages.push_back(
        MetaUi::Bar(counter.GetTransform(), "Spins", {-20, 0}, {440, 50}, MetaUi::kSecondary));
    auto& spinsProgress = counter.GetGameObject().AddComponent<AnimatedProgressDisplay>();
    spinsProgress.progressDuration = 0.4f;
    spinsProgress.progressBarViewUpdaters.emplace_back(&spinsFill);
    counter.progressDisplay = spinsProgress;
    counter.counterTexts.push_back(
        MetaUi::Text(counter.GetTransform(), "Count", "0/0", {280, 0}, {160, 70}, 48, MetaUi::kInk, true));

    auto& spinObject = MetaUi::Node(root, "SpinButton", {0, -520}, {620, 180});
    auto& faces = spinObject.AddComponent<MultipleImageButton>();
    auto& buy = spinObject.AddComponent<Economy::Buttons::NormalCurrencyButton>();
    buy.currency = Economy::Currency::Spin;
    buy.price = 1;
    buy.button = faces;
    // One face per state, stacked at the same place and size, so that only the colour differs
    // between them. ButtonsData pairs each face with its state.
    for (ButtonState state : {ButtonState::Active, ButtonState::Inactive}) {
        engine::Button& face = MetaUi::PillButton(
            spinObject.GetTransform(), ToString(state), "Spin", "refresh", {0, 0}, {620, 180},
            state == ButtonState::Active ? MetaUi::kPrimary : MetaUi::kTrack, 64);
        ImageButtonData data;
        data.state = state;
        data.button = face;
        faces.ButtonsData.push_back(std::move(data));
    }
    spinObject.AddComponent<Pelko::SpinSlotMachineButton>().button = buy;
    engine::GameObject::Create("SlotMachineActions").AddComponent<Pelko::SlotMachineActions>();
}

} // namespace Zanto
