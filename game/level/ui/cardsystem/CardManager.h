#pragma once
// The drag-and-drop power-up cards: a hand of cards of which a random few are shown. A card is pressed,
// dragged over the board (the target pattern follows the finger) and dropped on a cell, which pays its
// cost and, once paid, runs the power-up there through the service root. After the next move the used
// card leaves and a random hidden card takes its place. No shipped level uses the cards; a scene that
// wants them places a CardManager with its cards and calls Initialize after the service root's set-up.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/events/Event.h"
#include "game/level/ui/cardsystem/CardUI.h"

#include <glm/glm.hpp>
#include <vector>

namespace Zanto::Vantor {

class GridNode;

class CardManager : public engine::Behaviour {
public:
    // Layers of the playing field the card's own ray hits; 0 for all.
    unsigned playingFieldMask = 0;
    std::vector<engine::Ref<CardUI>> cards;
    int maxActiveCardAllowed = 0;
    Event<int> OnCardTapEvent;
    Event<> OnCardReleaseEvent;

    void Initialize();
    void CardSelected(int cardIndex, glm::vec2 startPos);
    void CardDrag(int cardIndex, glm::vec2 dragAmount);
    void CardReleased(int cardIndex);
    void DetectPieceAndPerformLogic(int cardIndex);
    void ActivateCard(CardUI& card);
    engine::Task<> DeactivateCard(engine::Ref<CardUI> card);
    void OnMoveCompleteListner();

    GridNode* SelectedNode() const { return m_selectedNode.Get(); }
    const std::vector<engine::Ref<CardUI>>& ActiveCards() const { return m_activeCards; }
    const std::vector<engine::Ref<CardUI>>& InactiveCards() const { return m_inactiveCards; }

    void OnDestroy() override;

private:
    bool Ignored(int cardIndex) const;
    CardUI* Card(int cardIndex) const;
    void MovePreview();
    void SetSelected(GridNode* node, HelperType helperType);
    engine::Task<> MoveCompleteSequence();

    glm::vec2 m_cardOriginalPos{0.0f};
    int m_lastSelectedCardIndex = -1;
    engine::Ref<GridNode> m_selectedNode;
    std::vector<engine::Ref<CardUI>> m_activeCards;
    std::vector<engine::Ref<CardUI>> m_inactiveCards;
    int m_moveListener = -1;
};

} // namespace Zanto::Vantor
