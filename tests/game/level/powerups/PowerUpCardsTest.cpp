/*
 * Puts one hammer card in front of a real board and service root, to pin down when a press is
 * accepted and what a failed drop costs. Hand builds that scene and stores the card, its rect and
 * the board in the fixture, so each test calls it first and then sends pointer events straight to
 * the card. An accepted press shows up as a cost in taps.
 */
#include "engine/ui/RectTransform.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/ui/cardsystem/CardManager.h"
#include "tests/game/level/powerups/PowerUpTestKit.h"

namespace Zanto::Vantor {
namespace {

class PowerUpCards : public testkit::PowerUpBoard {
protected:
    // The price is fixed at 2 and the shown level index at 5. The energy argument therefore
    // decides whether an unlocked card can be paid for, and an unlockLevel of 7 locks it while the
    // default 0 does not.
    CardManager& Hand(int energy, int unlockLevel = 0) {
        HelperInfo row;
        row.helperType = HelperType::HAMMER;
        row.purhaseCost = 2;
        row.unlockLevel = unlockLevel;
        // The row has to be in the shared settings before Build hands them to the board.
        settings->powerUps.push_back(row);
        auto& providerObject = engine::GameObject::Create("Provider");
        auto& provider = providerObject.AddComponent<GameModes::GameModeProvider>();
        provider.CurrentLevelsSystem = std::make_unique<LevelsSystem>();
        provider.CurrentLevelsSystem->SetShownLevelIndex(5);
        board = &Build({}, energy);
        auto& root = engine::GameObject::Create("Services").AddComponent<GameServiceManager>();
        root.gameplaySetting = settings;
        root.gameboard = engine::Ref<Gameboard>(*board);
        h.Step();
        auto& manager = engine::GameObject::Create("Cards").AddComponent<CardManager>();
        auto& cardObject = engine::GameObject::Create("HammerCard", &manager.GetTransform());
        rect = &cardObject.AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({100.0f, 50.0f});
        card = &cardObject.AddComponent<CardUI>();
        card->helperType = HelperType::HAMMER;
        manager.cards = {engine::Ref<CardUI>(*card)};
        manager.OnCardTapEvent.Subscribe([this](int cost) { taps.push_back(cost); });
        manager.Initialize();
        return manager;
    }

    Gameboard* board = nullptr;
    CardUI* card = nullptr;
    engine::RectTransform* rect = nullptr;
    std::vector<int> taps;
};

// Energy 2 against cost 2 would leave 0, which is refused; the drop test below shows 4 against 2
// being accepted.
TEST_F(PowerUpCards, ACardThatCostsAllTheEnergyLeftIgnoresThePress) {
    Hand(2);
    EXPECT_FALSE(card->CanBeUsed());
    engine::PointerEventData press;
    card->OnPointerDown(press);
    EXPECT_TRUE(taps.empty());
}

TEST_F(PowerUpCards, ALockedCardCannotBeUsed) {
    Hand(6, 7);
    EXPECT_TRUE(card->IsLocked());
    EXPECT_FALSE(card->CanBeUsed());
}

TEST_F(PowerUpCards, ADropOnNothingSendsTheCardBackAndPaysNothing) {
    CardManager& hand = Hand(4);
    engine::PointerEventData data;
    card->OnPointerDown(data);
    EXPECT_EQ(taps, std::vector<int>{2});
    // Stands in for a drag: the rect is moved by hand, and no node is selected when the pointer is
    // released.
    rect->SetAnchoredPosition({300.0f, 400.0f});
    card->OnPointerUp(data);
    EXPECT_EQ(hand.SelectedNode(), nullptr);
    h.StepSeconds(0.21, 0.01);
    EXPECT_NEAR(rect->AnchoredPosition().x, 100.0f, 0.01f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 50.0f, 0.01f);
    // The press announced a cost of 2, but announcing is not paying, so all 4 energy must still be
    // there.
    EXPECT_EQ(board->EnergyAvailable(), 4);
    EXPECT_FALSE(GameServiceManager::Instance->IsPowerUpArmed());
}

} // namespace
} // namespace Zanto::Vantor
