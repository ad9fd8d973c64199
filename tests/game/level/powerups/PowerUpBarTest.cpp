/*
 * Exercises the power-up bar together with the service root and the board, without pointer events:
 * taps call the button's listener, and Release takes the place of the touch input. A tap arms the
 * root with the button's kind, a release over a cell pays and starts the preview, and at the end
 * of the preview the effect is consumed and the board turns busy. A cancel or a refused payment
 * disarms the root instead. The fixture records these events, so tests can check how often each
 * one came. Prices, unlock levels and the card limit have to be set before Level builds the bar.
 */
#include "engine/core/Templates.h"
#include "engine/storage/ConfigError.h"
#include "engine/time/Time.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/preview/PowerUpPreviewVisual.h"
#include "game/level/ui/CardManagerTap.h"

#include "tests/game/level/powerups/PowerUpTestKit.h"
#include <cmath>
#include <set>
#include <string>

namespace Zanto::Vantor {
namespace {

using State = Gameboard::BoardState;

// The timings fix how long the preview lasts: jumpDelay 0.1 + jumpDuration 0.4 + actionAnimDelay
// 0.3 = 0.8 seconds from release to effect. The tests step to 0.78 and 0.82 around that moment, so
// a change here must be carried over to them. An unlock level of 0 leaves the kind open from the
// start.
HelperInfo Row(HelperType kind, int cost, int unlock = 0) {
    HelperInfo info;
    info.helperType = kind;
    info.purhaseCost = cost;
    info.unlockLevel = unlock;
    info.jumpDelay = 0.1f;
    info.jumpDuration = 0.4f;
    info.actionAnimDelay = 0.3f;
    info.destroyDelay = 0.3f;
    info.jumpPower = 1.0f;
    return info;
}

// The shipped bar on a 5 x 8 board at shown level 5, every kind costing 2 and all unlocked unless a test
// says otherwise.
class PowerUpBar : public testkit::PowerUpBoard {
protected:
    void SetUp() override {
        // Tests reach these rows by position, so the order matters: the hammer is row 0, the line
        // row 2 and the cross the last.
        for (HelperType kind : {HelperType::HAMMER, HelperType::BOMB, HelperType::LINE,
                                HelperType::HORIZONTAL, HelperType::DIAGONAL_LEFT, HelperType::DIAGONAL_RIGHT,
                                HelperType::STAR, HelperType::PICKER, HelperType::CROSS})
            settings->powerUps.push_back(Row(kind, 2));
        auto& providerObject = engine::GameObject::Create("Provider");
        provider = &providerObject.AddComponent<GameModes::GameModeProvider>();
        provider->CurrentLevelsSystem = std::make_unique<LevelsSystem>();
        provider->CurrentLevelsSystem->SetShownLevelIndex(5);
    }

    // Board, service root and bar; the bar shown in full when `showAll`.
    CardManagerTap& Level(int energy = 4, bool showAll = false) {
        Gameboard& b = Build({}, energy);
        board = &b;
        root = &engine::GameObject::Create("Services").AddComponent<GameServiceManager>();
        root->gameplaySetting = settings;
        root->gameboard = engine::Ref<Gameboard>(b);
        root->onHelperStartEvent.Subscribe([this] { ++starts; });
        root->onHelperConsumeEvent.Subscribe([this] { ++consumes; });
        root->onHelperCancelEvent.Subscribe([this] { ++cancels; });
        root->onPowerUpCostHighlightOn.Subscribe([this](int cost) { highlighted.push_back(cost); });
        root->onPowerUpCostHighlightOff.Subscribe([this] { ++highlightOffs; });
        // Nine is the number of kinds added in SetUp, so no button stays hidden.
        if (showAll) settings->maxCardActiveAllowed = 9;
        h.Step();
        bar = engine::Instantiate("PowerUpBar")->GetComponent<CardManagerTap>();
        bar->OnCardTapEvent.Subscribe([this](int cost) { taps.push_back(cost); });
        bar->OnCardReleaseEvent.Subscribe([this] { ++releases; });
        bar->Initialize();
        h.StepSeconds(0.6); // the buttons left over finish leaving
        return *bar;
    }

    HelperButton& Shown(std::size_t i = 0) { return *bar->ActiveCards().at(i); }
    // Looks through all buttons of the bar, not just the shown ones, and returns null when none
    // has the kind.
    HelperButton* Find(HelperType kind) {
        for (const auto& b : bar->helperButtons)
            if (b->GetHelperType() == kind) return b.Get();
        return nullptr;
    }
    // What the touch input does on a release over a cell.
    void Release(GridNode& cell) {
        // Uses the kind the root has selected, so a tap has to come first. The cell is handed over
        // directly, without aiming.
        root->PreviewVisual()->ActivatePowerUpPreview(root->SelectedPowerUp());
        root->HelperActionTrigger(cell);
    }

    GameModes::GameModeProvider* provider = nullptr;
    Gameboard* board = nullptr;
    GameServiceManager* root = nullptr;
    CardManagerTap* bar = nullptr;
    int starts = 0, consumes = 0, cancels = 0, releases = 0, highlightOffs = 0;
    std::vector<int> taps, highlighted;
};

TEST_F(PowerUpBar, ATapSelectsAndTheReleasePaysOnceThenTheEffectLandsAfterThePreview) {
    Level();
    HelperButton& button = Shown();
    // The test does not assume which kind comes first on the bar, so it takes kind and id from the
    // button.
    const HelperType kind = button.GetHelperType();
    const std::string id = HelperButton::AnalyticsId(kind, 5);

    button.HelperButtonListner();
    EXPECT_EQ(taps, std::vector<int>{2});
    EXPECT_EQ(highlighted, std::vector<int>{2});
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Info, "CUSTOM EVENT: " + id));
    EXPECT_TRUE(root->IsPowerUpArmed());
    EXPECT_EQ(root->SelectedPowerUp(), kind);
    EXPECT_TRUE(button.InConsumeState());

    Release(*board->NodeAt(2, 2));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(board->EnergyAvailable(), 2);
    // Neither a second release nor a tap on another button does anything while it is in the air.
    Release(*board->NodeAt(3, 3));
    // A second payment would bring the energy from 2 to 0, and a tap that got through would change
    // the selected kind.
    Shown(1).HelperButtonListner();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(board->EnergyAvailable(), 2);
    EXPECT_EQ(root->SelectedPowerUp(), kind);
    // Once paid for, the power-up can no longer be called back, so this raises no cancel event.
    root->CancelHelperEffect();
    EXPECT_EQ(cancels, 0);

    // Brackets the 0.8 second preview: not consumed at 0.78, consumed by 0.82. Up to then the root
    // stays armed while the board is still idle.
    h.StepSeconds(0.78, 0.01);
    EXPECT_EQ(consumes, 0);
    EXPECT_TRUE(root->IsPowerUpArmed());
    EXPECT_EQ(board->State(), State::IDLE);
    h.StepSeconds(0.04, 0.01);
    EXPECT_EQ(consumes, 1);
    EXPECT_FALSE(root->IsPowerUpArmed());
    EXPECT_EQ(board->State(), State::BUSY);
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
    // The used button leaves; a random hidden one, possibly the same (then within one frame), takes its
    // place, so the bar shows as many as before.
    h.StepSeconds(0.1, 0.01);
    EXPECT_EQ(bar->ActiveCards().size(), 4u);
    EXPECT_TRUE(h.StepUntil([&] { return moveCompletes > 0; }, 20.0));
    EXPECT_EQ(moveCompletes, 1);
    EXPECT_EQ(board->State(), State::IDLE);
    // Read again after the whole move, so that a late second start or consume would show.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(consumes, 1);
}

TEST_F(PowerUpBar, APauseDuringThePreviewDelaysTheEffectByThePause) {
    Level();
    Shown().HelperButtonListner();
    Release(*board->NodeAt(2, 2));
    h.StepSeconds(0.3, 0.01);
    // At time scale 0 the preview stands still, so this second does not count: 0.3 + 0.48 = 0.78
    // is still too early, and 0.04 more passes 0.8. A preview running on unscaled time would be
    // consumed during the pause.
    engine::Time::SetTimeScale(0.0f);
    h.StepSeconds(1.0, 0.01);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(consumes, 0);
    h.StepSeconds(0.48, 0.01);
    EXPECT_EQ(consumes, 0);
    h.StepSeconds(0.04, 0.01);
    EXPECT_EQ(consumes, 1);
}

TEST_F(PowerUpBar, AReleaseOffTheBoardCancelsOnceAndKeepsTheEnergy) {
    Level();
    HelperButton& button = Shown();
    button.HelperButtonListner();
    // Undoes the tap: the card is released, the cost highlight goes off and the selection is
    // cleared. The energy is untouched, because payment comes only with a release over a cell.
    root->CancelHelperEffect();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(root->IsPowerUpArmed());
    EXPECT_EQ(board->EnergyAvailable(), 4);
    EXPECT_FALSE(button.InConsumeState());
    EXPECT_EQ(bar->lastSelectedCard, nullptr);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(highlightOffs, 1);
    for (const auto& shown : bar->ActiveCards())
        EXPECT_TRUE(shown->activeHolder->ActiveSelf());
    // Nothing is armed any more, so a second cancel must not raise the event again.
    root->CancelHelperEffect();
    EXPECT_EQ(cancels, 1);
}

TEST_F(PowerUpBar, ARefusedPaymentAppliesNothingAndEndsAsACancel) {
    Level();
    HelperButton& button = Shown();
    button.HelperButtonListner();
    // Lowered only after the tap, since a button short of energy ignores taps and the payment
    // would not even be tried. With 1 left against a price of 2 the release is refused.
    board->m_remainingEnergy = 1;
    Release(*board->NodeAt(2, 2));
    // Well past the 0.8 second preview, so an effect that ran in spite of the refusal would be
    // seen.
    h.StepSeconds(1.5, 0.01);
    EXPECT_EQ(consumes, 0);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(moveCompletes, 0);
    EXPECT_EQ(board->EnergyAvailable(), 1);
    EXPECT_FALSE(root->IsPowerUpArmed());
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
}

TEST_F(PowerUpBar, TapsOnLockedOrUnaffordableButtonsDoNothing) {
    settings->powerUps[0].unlockLevel = 7; // the hammer
    // Energy equal to the price is not enough: with 2 left, the kinds costing 2 ignore the tap.
    // The hammer is also held by its level, since 5 is below 7. Showing all nine lets the loop try
    // every kind.
    Level(2, true);
    for (const auto& b : bar->helperButtons)
        b->HelperButtonListner();
    EXPECT_FALSE(root->IsPowerUpArmed());
    EXPECT_TRUE(taps.empty());
}

TEST_F(PowerUpBar, LooksFollowEnergyUnlockLevelAndInfiniteEnergy) {
    settings->powerUps[0].unlockLevel = 7; // the hammer
    // One below the hammer's unlock level, the highest level at which it is still locked.
    provider->CurrentLevelsSystem->SetShownLevelIndex(6);
    Level(3, true);
    HelperButton& bomb = *Find(HelperType::BOMB);
    // A button needs more energy than its price: 3 against 2 shows the active look, and 2 against
    // 2 below shows the inactive one.
    EXPECT_TRUE(bomb.activeHolder->ActiveSelf());
    EXPECT_FALSE(bomb.deActiveHolder->ActiveSelf());
    board->AddEnergy(-1); // the energy event redraws the looks
    EXPECT_FALSE(bomb.activeHolder->ActiveSelf());
    EXPECT_TRUE(bomb.deActiveHolder->ActiveSelf());

    HelperButton& hammer = *Find(HelperType::HAMMER);
    EXPECT_TRUE(hammer.lockHolder->ActiveSelf());
    EXPECT_FALSE(hammer.activeHolder->ActiveSelf());
    EXPECT_EQ(hammer.lockText->Text(), "Lvl 7");
    bool showsLock = false;
    // One image with the lock sprite is enough, and images without a sprite are passed over.
    for (engine::Image* image : hammer.lockHolder->GetComponentsInChildren<engine::Image>())
        showsLock = showsLock || (image->GetSprite() && image->GetSprite()->name == "icon/lock");
    EXPECT_TRUE(showsLock) << "the locked look shows a lock";
    EXPECT_TRUE(hammer.lockText->GetGameObject().ActiveSelf());
    bomb.SetLocked(true); // as a tutorial holds it: open from level 0, so no level is shown
    EXPECT_TRUE(bomb.lockHolder->ActiveSelf());
    EXPECT_FALSE(bomb.lockText->GetGameObject().ActiveSelf());
    provider->CurrentLevelsSystem->SetShownLevelIndex(7);
    // Makes the button take up the new level. Reaching the unlock level is enough: 7 against 7
    // opens it.
    hammer.Initialize();
    EXPECT_FALSE(hammer.lockHolder->ActiveSelf());
    for (const auto& tag : hammer.priceTags)
        EXPECT_TRUE(tag->ActiveSelf());
}

// What a look shows as its kind's picture: each image under its "Icon" with its turn, e.g.
// "icon/arrows-h@60 icon/arrows-h@-60"; empty when the look has no picture.
std::string Picture(engine::GameObject& look) {
    engine::Transform* icon = look.GetTransform().Find("Icon");
    if (!icon) return {};
    std::string out;
    for (engine::Image* image : icon->GetGameObject().GetComponentsInChildren<engine::Image>(true)) {
        if (!image->GetSprite()) continue;
        // The turn belongs to the result because kinds may share a sprite and differ only in its
        // angle. Rounding to whole degrees keeps float noise from telling equal pictures apart.
        const int turn = static_cast<int>(std::lround(image->GetTransform().LocalEulerAngles().z));
        out += image->GetSprite()->name + "@" + std::to_string(turn) + " ";
    }
    return out;
}

// The price label sits beside the energy bolt.
bool PricedInEnergy(const engine::Label& price) {
    // The bolt is searched for among all images under the label's parent, so label and bolt must
    // share a badge. A label without a parent counts as not priced in energy.
    const engine::Transform* badge = price.GetTransform().Parent();
    if (!badge) return false;
    for (engine::Image* image : badge->GetGameObject().GetComponentsInChildren<engine::Image>(true))
        if (image->GetSprite() && image->GetSprite()->name == "icon/bolt") return true;
    return false;
}

TEST_F(PowerUpBar, EachKindShowsItsOwnPictureAndItsPriceAsEnergy) {
    // One price differs from the others, so a label filled from another kind's row would be
    // caught.
    settings->powerUps[2].purhaseCost = 3; // the line
    Level(4, true);
    std::set<std::string> pictures;
    for (const auto& b : bar->helperButtons) {
        SCOPED_TRACE(b->GetGameObject().Name());
        const std::string active = Picture(b->activeButton->GetGameObject());
        // Ends the test here, because empty pictures would match each other in the comparisons
        // below and prove nothing.
        ASSERT_FALSE(active.empty());
        // insert reports false when the string is already in the set, which means that two kinds
        // look alike.
        EXPECT_TRUE(pictures.insert(active).second) << "shared picture " << active;
        // Short of energy or on hold, the button still shows what it is.
        EXPECT_EQ(Picture(*b->deActiveHolder), active);
        EXPECT_EQ(Picture(b->onHoldButton->GetGameObject()), active);
        for (const auto& price : {b->priceText, b->inActivePriceText, b->holdPriceText}) {
            EXPECT_EQ(price->Text(), std::to_string(b->Cost()));
            EXPECT_TRUE(PricedInEnergy(*price));
        }
    }
    EXPECT_EQ(Find(HelperType::LINE)->priceText->Text(), "3");
}

TEST_F(PowerUpBar, InfiniteEnergyHidesThePriceBadgesAndKeepsTheEnergy) {
    Level(4, true);
    m_level->isEnergyInfinite = true;
    HelperButton& bomb = *Find(HelperType::BOMB);
    // The level became infinite after the bar was built, so the button is initialised again to
    // drop its price badges.
    bomb.Initialize();
    for (const auto& tag : bomb.priceTags)
        EXPECT_FALSE(tag->ActiveSelf());
    bomb.HelperButtonListner();
    Release(*board->NodeAt(2, 2));
    // Payment is settled within the release, so no frame has to pass: with limited energy this
    // would already read 4 - 2 = 2.
    EXPECT_EQ(board->EnergyAvailable(), 4);
}

TEST_F(PowerUpBar, AButtonWhoseKindHasNoRowStopsTheBarWithAConfigError) {
    settings->powerUps.pop_back(); // the cross
    // Level is not used here, as it would initialise the bar itself and throw outside the try
    // block.
    Build();
    auto& services = engine::GameObject::Create("Services").AddComponent<GameServiceManager>();
    services.gameplaySetting = settings;
    CardManagerTap& tap = *engine::Instantiate("PowerUpBar")->GetComponent<CardManagerTap>();
    try {
        tap.Initialize();
        // Reached only when Initialize returns normally.
        ADD_FAILURE() << "no error";
    } catch (const engine::ConfigError& error) {
        EXPECT_EQ(error.File(), kGameplaySettingPath);
        EXPECT_EQ(error.Field(), "powerUps");
    }
    // A bar that failed to start must not count as initialised.
    EXPECT_FALSE(tap.Initialized());
}

// AnalyticsId needs just a kind and a level number, so no fixture is built. The id joins a name
// and the level, as in BOMB at 5 giving Bomb:Level_5, while NONE gives an empty string. CROSS and
// SUPERBOMB share one id, so the two cannot be told apart by it.
TEST(PowerUpIds, EachKindReportsItsOwnIdAndTheCrossReportsAsTheSuperBomb) {
    const std::pair<HelperType, const char*> cases[] = {{HelperType::BOMB, "Bomb:Level_5"},
                                                        {HelperType::PICKER, "ColorPicker:Level_5"},
                                                        {HelperType::STAR, "Star:Level_5"},
                                                        {HelperType::LINE, "Line:Level_5"},
                                                        {HelperType::HAMMER, "Hammer:Level_5"},
                                                        {HelperType::HORIZONTAL, "Horizontal:Level_5"},
                                                        {HelperType::DIAGONAL_LEFT, "DiagonalLeft:Level_5"},
                                                        {HelperType::DIAGONAL_RIGHT, "DiagonalRight:Level_5"},
                                                        {HelperType::SUPERBOMB, "SuperBomb:Level_5"},
                                                        {HelperType::CROSS, "SuperBomb:Level_5"},
                                                        {HelperType::NONE, ""}};
    for (const auto& [kind, id] : cases)
        EXPECT_EQ(HelperButton::AnalyticsId(kind, 5), id);
}

} // namespace
} // namespace Zanto::Vantor
