/*
 * Runs the drag-and-drop hand: it deals cards at random, turns pointer gestures into a target cell
 * and spends energy to use a power-up there. CardSelected, CardDrag and CardReleased are reached
 * through the callbacks Initialize installs, and they share `m_selectedNode`, the cell currently
 * aimed at. A drop on a cell stores `m_lastSelectedCardIndex`, which MoveCompleteSequence reads
 * after the next move to swap that card for a hidden one. Cards move between `m_activeCards` and
 * `m_inactiveCards` only through ActivateCard and DeactivateCard. Initialize must run first, since
 * it gives each card its index into `cards`.
 */
#include "game/level/ui/cardsystem/CardManager.h"

#include "game/level/ui/HelperButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/sound/SoundManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zanto::Vantor {
namespace {

int ShownLevel() {
    const auto& provider = GameModes::GameModeProvider::Instance;
    const LevelsSystem* levels = provider ? provider->CurrentLevelsSystem.get() : nullptr;
    return levels ? levels->ShownLevelIndex() : 0;
}

// The card scheme's own ids: the left diagonal reports as "Diagonal", the right diagonal and the cross
// report nothing.
std::string CardAnalyticsId(HelperType kind, int shownLevel) {
    switch (kind) {
    case HelperType::DIAGONAL_LEFT:
        return fmt::format("Diagonal:Level_{0}", shownLevel);
    case HelperType::DIAGONAL_RIGHT:
    case HelperType::CROSS:
        return {};
    default:
        // Every other kind reports as its bar button does.
        return HelperButton::AnalyticsId(kind, shownLevel);
    }
}

void PlayKindSound(HelperType kind) {
    SoundManager* manager = SoundManager::Instance().Get();
    if (!manager || !manager->SoundData()) return;
    const SoundDataSO& data = *manager->SoundData();
    if (kind == HelperType::BOMB)
        manager->Play(data.shuffleHelperUsed);
    else if (kind == HelperType::PICKER)
        manager->Play(data.pickerHelperUsed);
    else if (kind != HelperType::DIAGONAL_RIGHT && kind != HelperType::CROSS && kind != HelperType::NONE)
        manager->Play(data.tornadoHelperUsed);
}

// `hit` may be read only when this returns true; without a main camera it is not filled.
bool PointerRay(engine::RaycastHit& hit) {
    engine::Camera* camera = engine::Camera::Main();
    return camera && engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit);
}

// The root's answer counts when there is one, the board's otherwise. With neither, the result is
// busy, so gestures are ignored instead of reaching for a board that is not there.
bool IsBusy() {
    const GameServiceManager* root = GameServiceManager::Instance.Get();
    if (root) return root->IsBoardBusy();
    const Gameboard* board = Gameboard::Instance.Get();
    return !board || board->IsBusy();
}

} // namespace

void CardManager::Initialize() {
    const GameServiceManager* root = GameServiceManager::Instance.Get();
    const int allowed = root && root->gameplaySetting ? root->gameplaySetting->maxCardActiveAllowed : 4;
    maxActiveCardAllowed = std::min(allowed, static_cast<int>(cards.size()));
    // Sorting by a random key shuffles the hand: the first `maxActiveCardAllowed` entries are
    // shown and the rest retired. With 7 cards and 4 allowed, 4 show and 3 go. `cards` itself
    // keeps its order, because each card's index points into it.
    std::vector<std::pair<float, engine::Ref<CardUI>>> keyed;
    for (const auto& card : cards)
        keyed.emplace_back(engine::Random::Value(), card);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardUI* card = cards[i].Get();
        if (!card) continue;
        card->Initialize(static_cast<int>(i));
        card->OnTapDownAction = [this](int index, glm::vec2 start) { CardSelected(index, start); };
        card->OnDragAction = [this](int index, glm::vec2 drag) { CardDrag(index, drag); };
        card->OnTapReleaseAction = [this](int index) { CardReleased(index); };
    }
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (!keyed[i].second) continue;
        if (static_cast<int>(i) < maxActiveCardAllowed) {
            ActivateCard(*keyed[i].second);
        } else {
            engine::Task<> retire = DeactivateCard(keyed[i].second);
            retire.Forget();
        }
    }
    if (Gameboard* board = Gameboard::Instance.Get())
        m_moveListener = board->onMoveCompleteEvent.Subscribe([this] { OnMoveCompleteListner(); });
}

void CardManager::OnDestroy() {
    if (m_moveListener < 0) return;
    if (Gameboard* board = Gameboard::Instance.Get()) board->onMoveCompleteEvent.Unsubscribe(m_moveListener);
}

// A false result also promises a non-null Card(cardIndex), which the press and release handlers
// dereference without a check.
bool CardManager::Ignored(int cardIndex) const {
    return cardIndex < 0 || !Card(cardIndex) || IsBusy();
}

CardUI* CardManager::Card(int cardIndex) const {
    if (cardIndex < 0 || cardIndex >= static_cast<int>(cards.size())) return nullptr;
    return cards[static_cast<std::size_t>(cardIndex)].Get();
}

// Appends without looking for an existing entry, so pass only a card that is not active already.
void CardManager::ActivateCard(CardUI& card) {
    card.ActivateCard();
    m_activeCards.emplace_back(&card);
    std::erase_if(m_inactiveCards, [&card](const auto& ref) { return ref.Get() == &card; });
}

// The reference is taken by value so that the coroutine keeps its own copy across the wait, and it
// is tested again afterwards because the card may be destroyed meanwhile. Until the exit ends, a
// shown card still counts as active.
engine::Task<> CardManager::DeactivateCard(engine::Ref<CardUI> card) {
    if (!card) co_return;
    engine::Task<> leave = card->DeactiveCard();
    co_await leave;
    if (!card) co_return;
    std::erase_if(m_activeCards, [&card](const auto& ref) { return ref == card; });
    m_inactiveCards.push_back(card);
}

void CardManager::MovePreview() {
    GameServiceManager* root = GameServiceManager::Instance.Get();
    engine::Transform* holder = root ? root->PowerupPreviewHolder() : nullptr;
    if (!holder) return;
    // An aimed cell wins over the pointer: with its top tile at (2, 1, 3) the preview holder goes
    // to (2, 1.5, 3).
    if (GridNode* node = m_selectedNode.Get()) {
        if (TileBase* top = node->GetTopTile()) {
            holder->SetPosition(top->GetTransform().Position() + glm::vec3(0.0f, 0.5f, 0.0f));
            return;
        }
    }
    engine::RaycastHit hit;
    if (!PointerRay(hit)) return;
    const glm::vec3 at = holder->Position();
    holder->SetPosition({hit.point.x, at.y, hit.point.z});
}

void CardManager::CardSelected(int cardIndex, glm::vec2) {
    if (Ignored(cardIndex)) return;
    CardUI& card = *Card(cardIndex);
    card.ChangeActiveState(false);
    MovePreview();
    OnCardTapEvent.Invoke(card.Cost());
    if (GameServiceManager* root = GameServiceManager::Instance.Get())
        root->onPowerUpCostHighlightOn.Invoke(card.Cost());
    if (auto* rect = card.GetGameObject().GetComponent<engine::RectTransform>())
        m_cardOriginalPos = rect->AnchoredPosition();
}

void CardManager::CardDrag(int cardIndex, glm::vec2) {
    if (Ignored(cardIndex)) return;
    // Aim first, so the preview snaps to a newly found cell within the same drag event.
    DetectPieceAndPerformLogic(cardIndex);
    MovePreview();
}

// The old pattern is cleared before the new one is drawn, so cells shared by both end up
// highlighted. A null node only clears.
void CardManager::SetSelected(GridNode* node, HelperType helperType) {
    Gameboard* board = Gameboard::Instance.Get();
    if (GridNode* old = m_selectedNode.Get(); old && board) board->PowerUpHighLight(false, helperType, *old);
    m_selectedNode = engine::Ref<GridNode>(node);
    if (node && board) board->PowerUpHighLight(true, helperType, *node);
}

// The aim changes in two cases: a tile whose cell accepts the power-up becomes the target, and a
// hit on something that is neither a cell nor a tile in a cell clears it. A missed ray, a direct
// hit on a cell, or a tile whose cell refuses the power-up leaves the last target in place.
void CardManager::DetectPieceAndPerformLogic(int cardIndex) {
    CardUI* card = Card(cardIndex);
    Gameboard* board = Gameboard::Instance.Get();
    engine::RaycastHit hit;
    if (!card || !board || !PointerRay(hit)) return;
    engine::GameObject& object = hit.collider->GetGameObject();
    if (object.GetComponent<GridNode>()) return;
    if (auto* tile = object.GetComponent<TileBase>()) {
        GridNode* node = tile->GridNode();
        if (node && board->CanAimPowerUp(card->GetHelperType(), *node)) {
            if (node != m_selectedNode.Get()) SetSelected(node, card->GetHelperType());
            return;
        }
        if (node) return;
    }
    SetSelected(nullptr, card->GetHelperType());
}

void CardManager::CardReleased(int cardIndex) {
    if (Ignored(cardIndex)) return;
    CardUI& card = *Card(cardIndex);
    OnCardReleaseEvent.Invoke();
    GameServiceManager* root = GameServiceManager::Instance.Get();
    if (root) root->onPowerUpCostHighlightOff.Invoke();
    DetectPieceAndPerformLogic(cardIndex);
    // Copied before SetSelected(nullptr) empties `m_selectedNode`.
    GridNode* node = m_selectedNode.Get();
    // The target highlight goes with every release; the power-up's own effect redraws nothing.
    SetSelected(nullptr, card.GetHelperType());
    // Without a target the card glides back to the position saved on press, and nothing is paid.
    if (!node) {
        if (auto* rect = card.GetGameObject().GetComponent<engine::RectTransform>())
            engine::Tween::AnchoredPosition(*rect, m_cardOriginalPos, 0.2f)
                .SetEase(engine::Ease::QuadraticOut);
        engine::Log::Info("No Selected Node");
        card.ChangeActiveState(true);
        return;
    }
    const std::string id = CardAnalyticsId(card.GetHelperType(), ShownLevel());
    if (!id.empty()) {
        DebugsController::Send("CUSTOM EVENT: " + id);
        const auto& provider = GameModes::GameModeProvider::Instance;
        if (provider && provider->CurrentLevelsSystem) provider->CurrentLevelsSystem->CustomEvents(id);
    }
    PlayKindSound(card.GetHelperType());
    // Read by MoveCompleteSequence, which resets it to -1 once the swap is over.
    m_lastSelectedCardIndex = cardIndex;
    card.OnConsumedListner();
    // A kind the root cannot arm is not sold; a refused payment applies nothing.
    const HelperType kind = card.GetHelperType();
    if (!root || kind == HelperType::SUPERBOMB || kind == HelperType::NONE) return;
    Gameboard* board = Gameboard::Instance.Get();
    if (!board || !board->ConsumeEnergy(card.Cost())) return;
    root->ArmPowerUp(kind);
    root->HelperActionTrigger(*node);
}

void CardManager::OnMoveCompleteListner() {
    // Detached, so the event's caller does not wait for the card's exit delay.
    MoveCompleteSequence().Forget();
}

engine::Task<> CardManager::MoveCompleteSequence() {
    if (m_lastSelectedCardIndex >= 0) {
        engine::Ref<CardUI> used(Card(m_lastSelectedCardIndex));
        if (used) {
            if (auto* rect = used->GetGameObject().GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition(m_cardOriginalPos);
            // Read before the exit so the replacement can take the same place among its siblings.
            const int place = used->GetTransform().GetSiblingIndex();
            if (std::any_of(m_activeCards.begin(), m_activeCards.end(),
                            [&used](const auto& ref) { return ref == used; })) {
                engine::Task<> retire = DeactivateCard(used);
                co_await retire;
                if (!m_inactiveCards.empty()) {
                    // The used card has joined this list by now, so it can be drawn again: with 3
                    // cards hidden before, the pick is among 4.
                    const int pick = engine::Random::Range(0, static_cast<int>(m_inactiveCards.size()));
                    // A copy, because ActivateCard erases the entry from `m_inactiveCards`.
                    const engine::Ref<CardUI> next = m_inactiveCards[static_cast<std::size_t>(pick)];
                    if (next) {
                        next->GetTransform().SetSiblingIndex(place);
                        ActivateCard(*next);
                    }
                }
            }
        }
    }
    // Runs after every move, whether or not a card was used, and takes unlocked cards out of the
    // in-use state.
    for (const auto& shown : m_activeCards)
        if (shown) shown->CheckCardStatus();
    m_lastSelectedCardIndex = -1;
}

} // namespace Zanto::Vantor
