/*
 * Plays the power-up tutorial on a built board and button bar: one button is offered, one cell is
 * left open, and using the power-up there ends the tutorial and frees the rest. SetUp provides
 * costs, unlock levels and the shown level, and Level builds the board, service root, bar and
 * screen from them. Each test calls Level before creating the tutorial, since the fixture's
 * pointers are null until then. What the tutorial holds is read back through button locks, busy
 * cells and the saved record.
 */
#include "game/level/onboarding/PowerupOnboarding.h"

#include "engine/core/Templates.h"
#include "engine/random/Random.h"
#include "engine/random/RandomSource.h"
#include "engine/storage/PersistentData.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/save/SavesDirectories.h"
#include "game/framework/windows/UiRoot.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/preview/PowerUpPreviewVisual.h"
#include "game/level/ui/CardManagerTap.h"
#include "game/level/windows/VantorInGameScreenWindow.h"
#include "tests/game/level/powerups/PowerUpTestKit.h"

#include <deque>

namespace Zanto::Vantor::Onboardings {
namespace {

// Hands the bar its shuffle keys in order, so the test decides which buttons are shown and where.
struct ShownOrder : engine::RandomSource {
    // Value takes one key per call and returns 1.0 once they run out, which is above every key
    // queued in this test.
    std::deque<float> keys;
    int Range(int min, int) override { return min; }
    float Range(float min, float) override { return min; }
    float Value() override {
        if (keys.empty()) return 1.0f;
        const float key = keys.front();
        keys.pop_front();
        return key;
    }
};

// Level 5 with a shown bar of three buttons, all costing 2: the hammer (unlocked only at 9) first, then
// the bomb, then the line; the in-level screen and the UI root the tutorial looks for.
class PowerUpOnboardingTest : public testkit::PowerUpBoard {
protected:
    void SetUp() override {
        engine::GameObject::Create("Saves").AddComponent<SavesDirectories>();
        for (HelperType kind : {HelperType::HAMMER, HelperType::BOMB, HelperType::LINE,
                                HelperType::HORIZONTAL, HelperType::DIAGONAL_LEFT, HelperType::DIAGONAL_RIGHT,
                                HelperType::STAR, HelperType::PICKER, HelperType::CROSS}) {
            HelperInfo info;
            info.helperType = kind;
            info.purhaseCost = 2;
            // The shown level is set to 5 below, so 9 keeps the hammer locked while 0 leaves the
            // other kinds open.
            info.unlockLevel = kind == HelperType::HAMMER ? 9 : 0;
            info.jumpDelay = 0.1f;
            info.jumpDuration = 0.4f;
            info.actionAnimDelay = 0.3f;
            info.destroyDelay = 0.3f;
            info.jumpPower = 1.0f;
            settings->powerUps.push_back(info);
        }
        settings->maxCardActiveAllowed = 3;
        auto& provider = engine::GameObject::Create("Provider").AddComponent<GameModes::GameModeProvider>();
        provider.CurrentLevelsSystem = std::make_unique<LevelsSystem>();
        provider.CurrentLevelsSystem->SetShownLevelIndex(5);
    }
    // Level restores the random source itself; this also covers a test that is left by an
    // exception before it gets that far.
    void TearDown() override { engine::Random::ResetSource(); }

    void Level(int energy) {
        board = &Build({}, energy);
        root = &engine::GameObject::Create("Services").AddComponent<GameServiceManager>();
        root->gameplaySetting = settings;
        root->gameboard = engine::Ref<Gameboard>(*board);
        h.Step();
        engine::GameObject::Create("Ui").AddComponent<UiRoot>();
        engine::GameObject* holder = engine::Instantiate("PowerUpBar");
        bar = holder->GetComponent<CardManagerTap>();
        auto order = std::make_unique<ShownOrder>();
        for (const auto& b : bar->helperButtons)
            order->keys.push_back(b->GetHelperType() == HelperType::HAMMER ? 0.0f
                                  : b->GetHelperType() == HelperType::BOMB ? 0.1f
                                  : b->GetHelperType() == HelperType::LINE ? 0.2f
                                                                           : 0.9f);
        engine::Random::SetSource(std::move(order));
        bar->Initialize();
        engine::Random::ResetSource();
        auto& screen = engine::GameObject::Create("Screen").AddComponent<VantorInGameScreenWindow>();
        screen.cardManager = engine::Ref<engine::GameObject>(*holder);
        h.StepSeconds(0.6); // the buttons left over finish leaving
    }
    HelperButton& Shown(std::size_t i) { return *bar->ActiveCards().at(i); }
    // A result of 0 means every cell is held, and kWidth * kHeight means none is.
    std::size_t FreeCells() const {
        std::size_t free = 0;
        for (int x = 0; x < kWidth; ++x)
            for (int z = 0; z < kHeight; ++z)
                free += !board->NodeAt(x, z)->IsBusy();
        return free;
    }
    bool Recorded() const {
        return engine::PersistentData::Exists(Onboarding::RecordPath("PowerUpOnboarding"));
    }

    Gameboard* board = nullptr;
    GameServiceManager* root = nullptr;
    CardManagerTap* bar = nullptr;
};

TEST_F(PowerUpOnboardingTest, OffersTheFirstUsableButtonAloneThenFreesEverythingOnceUsed) {
    // With 4 energy the bomb's cost of 2 can be paid. The hammer stands first but is locked, so
    // the offer has to fall to the bomb at index 1.
    Level(4);
    ASSERT_EQ(Shown(0).GetHelperType(), HelperType::HAMMER);
    ASSERT_TRUE(Shown(0).IsLocked());
    HelperButton& bomb = Shown(1);
    HelperButton& line = Shown(2);
    ASSERT_EQ(bomb.GetHelperType(), HelperType::BOMB);

    auto& tutorial = engine::GameObject::Create("PowerUpOnboarding").AddComponent<PowerupOnboarding>();
    tutorial.nodeCoordinate = {2, 3};
    tutorial.Setup();
    // The two steps bracket the wait: at 0.9 seconds the line is still unlocked, and at 0.9 + 0.2
    // = 1.1 seconds the hand is out and the locks are set.
    h.StepSeconds(0.9);
    EXPECT_FALSE(line.IsLocked()) << "waits gravityMoveDuration x 2";
    h.StepSeconds(0.2);
    ASSERT_TRUE(tutorial.activeOnboardingHand);
    EXPECT_EQ(tutorial.activeOnboardingHand->GetTransform().Position(),
              glm::vec3(glm::vec2(bomb.GetTransform().Position()), 0.0f));
    EXPECT_FALSE(bomb.IsLocked());
    EXPECT_TRUE(Shown(0).IsLocked());
    EXPECT_TRUE(line.IsLocked());
    EXPECT_EQ(FreeCells(), 0u);
    ASSERT_TRUE(tutorial.onboardingText);
    auto* label = tutorial.onboardingText->GetComponent<engine::Label>();
    EXPECT_EQ(label->Text(), "Tap to select PowerUp");

    // Calling the listener directly bypasses pointer hit testing, so the refusal has to come from
    // the locked state and not from a missed tap.
    line.HelperButtonListner();
    EXPECT_EQ(tutorial.currentState, PowerupOnboarding::State::Select) << "a locked button is not offered";
    bomb.HelperButtonListner();
    EXPECT_EQ(tutorial.currentState, PowerupOnboarding::State::Use);
    EXPECT_EQ(label->Text(), "Tap or drag to use PowerUp");
    // The text stays just above the energy bar, clear of both bars.
    EXPECT_EQ(tutorial.onboardingText->GetComponent<engine::RectTransform>()->AnchoredPosition(),
              glm::vec2(0.0f, -400.0f));
    // A count of one together with (2, 3) being free proves that the open cell is nodeCoordinate
    // and no other.
    EXPECT_EQ(FreeCells(), 1u);
    EXPECT_FALSE(board->NodeAt(2, 3)->IsBusy());

    // Seen at the consume itself, before the power-up's own effect holds any cell.
    std::size_t freeAtConsume = 0;
    root->onHelperConsumeEvent.Subscribe([&] { freeAtConsume = FreeCells(); });
    // These two calls take the place of pointer input: the preview is activated first, then the
    // action is triggered on the one open cell.
    root->PreviewVisual()->ActivatePowerUpPreview(root->SelectedPowerUp());
    root->HelperActionTrigger(*board->NodeAt(2, 3));
    // Triggering the action does not yet complete the tutorial. The record must be absent here and
    // present once IsCompleted turns true, within 3 seconds.
    EXPECT_FALSE(Recorded());
    ASSERT_TRUE(h.StepUntil([&] { return tutorial.IsCompleted(); }, 3.0));
    // The count starts at 0, so this also fails if the consume event never arrives.
    EXPECT_EQ(freeAtConsume, static_cast<std::size_t>(kWidth * kHeight));
    EXPECT_TRUE(Recorded());
    EXPECT_FALSE(tutorial.activeOnboardingHand->ActiveSelf());
    for (const auto& shown : bar->ActiveCards())
        EXPECT_FALSE(shown->IsLocked()) << "the hammer too, below its unlock level";
}

struct NothingToOfferCase {
    const char* what;
    int energy;
    bool hideBar;
    friend void PrintTo(const NothingToOfferCase& c, std::ostream* out) { *out << c.what; }
};

class NothingToOffer : public PowerUpOnboardingTest,
                       public ::testing::WithParamInterface<NothingToOfferCase> {};

TEST_P(NothingToOffer, CompletesAtOnceAndHoldsNothing) {
    Level(GetParam().energy);
    // The bar is hidden only after Level has filled it. Its buttons exist and 4 energy would pay
    // for one, so the hidden bar alone prevents the offer.
    if (GetParam().hideBar) bar->GetGameObject().SetActive(false);
    auto& tutorial = engine::GameObject::Create("PowerUpOnboarding").AddComponent<PowerupOnboarding>();
    tutorial.Setup();
    // No time is stepped after Setup, so completion and its record have to happen inside that
    // call.
    EXPECT_TRUE(Recorded());
    EXPECT_EQ(FreeCells(), static_cast<std::size_t>(kWidth * kHeight));
    // The hammer keeps its level lock here, unlike after a finished run, which opens it too. The
    // other buttons stay unlocked even when they cannot be afforded.
    for (const auto& shown : bar->ActiveCards())
        EXPECT_EQ(shown->IsLocked(), shown->GetHelperType() == HelperType::HAMMER);
}

// Every button costs 2, and an energy of exactly 2 is expected to bring no offer, while the 4 used
// in the full run does.
INSTANTIATE_TEST_SUITE_P(PowerUpOnboarding, NothingToOffer,
                         ::testing::Values(NothingToOfferCase{"HiddenBar", 4, true},
                                           NothingToOfferCase{"NoButtonAffordable", 2, false}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace Zanto::Vantor::Onboardings
