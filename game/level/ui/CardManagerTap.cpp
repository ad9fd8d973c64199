/*
 * Deals a random selection of the power-up buttons into the bar and, when one is used up, puts a
 * random idle button in its place. Buttons move between `m_activeCards` and `m_inactiveCards`;
 * retiring one is a coroutine, so the lists change only after its leave has finished. Initialize
 * connects the buttons, the service root and the board, and the handlers do their work from there.
 * `lastSelectedCard` ties a selection to the deselect, cancel or consume that ends it.
 */
#include "game/level/ui/CardManagerTap.h"
#include "game/level/ui/ScreenPoints.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/storage/ConfigError.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/level/manager/GameServiceManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zanto::Vantor {
namespace {

// Removes each entry for the button, and changes nothing when it is not in the list.
void Erase(std::vector<engine::Ref<HelperButton>>& list, const HelperButton* button) {
    std::erase_if(list, [button](const auto& ref) { return ref.Get() == button; });
}

bool Holds(const std::vector<engine::Ref<HelperButton>>& list, const HelperButton* button) {
    return std::any_of(list.begin(), list.end(), [button](const auto& ref) { return ref.Get() == button; });
}

} // namespace

void CardManagerTap::Initialize() {
    GameServiceManager* root = GameServiceManager::Instance.Get();
    const GameplaySettingSO* settings = root && root->gameplaySetting ? root->gameplaySetting.get() : nullptr;
    // A button without a row would sell its power-up for nothing from level 0 on.
    for (const auto& button : helperButtons)
        if (button && settings && !settings->GetPowerUpInfo(button->GetHelperType()))
            throw engine::ConfigError(kGameplaySettingPath, "powerUps",
                                      fmt::format("no row for the bar's power-up kind {0}",
                                                  static_cast<int>(button->GetHelperType())));
    const int allowed = settings ? settings->maxCardActiveAllowed : 4;
    // The bar cannot show more buttons than it has: 4 allowed with 3 buttons gives 3.
    maxActiveCardAllowed = std::min(allowed, static_cast<int>(helperButtons.size()));

    // Shuffles by sorting on random keys. The copy leaves `helperButtons` in its own order, which
    // the listener ids below depend on.
    std::vector<std::pair<float, engine::Ref<HelperButton>>> keyed;
    for (const auto& button : helperButtons)
        keyed.emplace_back(engine::Random::Value(), button);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& button : helperButtons) {
        if (!button) continue;
        button->Initialize();
        const int select = button->onSelect.Subscribe([this](HelperButton* b) { OnCardSelect(b); });
        const int deselect = button->onDeselect.Subscribe([this] { OnCardDeSelect(); });
        // One entry per non-empty button, in `helperButtons` order. OnDestroy counts the same way,
        // so with [A, none, B] the ids of B are at position 1.
        m_buttonListeners.emplace_back(select, deselect);
    }
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        const engine::Ref<HelperButton>& button = keyed[i].second;
        if (!button) continue;
        if (static_cast<int>(i) < maxActiveCardAllowed) {
            ActivateCard(*button);
        } else {
            engine::Task<> retire = DeactivateCard(button);
            retire.Forget();
        }
    }
    if (root) {
        m_startListener = root->onHelperStartEvent.Subscribe([this] { OnConsumedListner(); });
        m_cancelListener = root->onHelperCancelEvent.Subscribe([this] { OnCancleListner(); });
    }
    if (Gameboard* board = Gameboard::Instance.Get())
        m_moveListener = board->onMoveCompleteEvent.Subscribe([this] { OnMoveCompleteListner(); });
    // OnDestroy returns early without this flag, since no listener ids would exist yet.
    m_initialized = true;
    if (!m_activeCards.empty() && m_activeCards.front())
        m_activeCards.front()->GetTransform().SetAsFirstSibling();
}

void CardManagerTap::OnDestroy() {
    if (!m_initialized) return;
    if (GameServiceManager* root = GameServiceManager::Instance.Get()) {
        root->onHelperStartEvent.Unsubscribe(m_startListener);
        root->onHelperCancelEvent.Unsubscribe(m_cancelListener);
    }
    if (Gameboard* board = Gameboard::Instance.Get()) board->onMoveCompleteEvent.Unsubscribe(m_moveListener);
    std::size_t i = 0;
    for (const auto& button : helperButtons) {
        if (!button) continue;
        if (i < m_buttonListeners.size()) {
            button->onSelect.Unsubscribe(m_buttonListeners[i].first);
            button->onDeselect.Unsubscribe(m_buttonListeners[i].second);
        }
        ++i;
    }
}

// On the first deal the button is in neither list, so the erase finds nothing.
void CardManagerTap::ActivateCard(HelperButton& button) {
    engine::Log::Info(fmt::format("[CardManager] Card Active {0}", button.GetGameObject().Name()));
    button.ActivateCard();
    m_activeCards.emplace_back(&button);
    Erase(m_inactiveCards, &button);
}

// The reference is taken by value because the coroutine outlives the caller's statement, and it is
// tested again after the wait since the button may have been destroyed meanwhile. Until the leave
// ends the button still counts as active. The Holds check keeps overlapping retirements from
// listing it twice, which would double its chance of being drawn.
engine::Task<> CardManagerTap::DeactivateCard(engine::Ref<HelperButton> button) {
    if (!button) co_return;
    engine::Task<> leave = button->DeactiveCard();
    co_await leave;
    if (!button) co_return;
    Erase(m_activeCards, button.Get());
    if (!Holds(m_inactiveCards, button.Get())) m_inactiveCards.push_back(button);
}

// Unlike ActivateCard, the newcomer goes straight into the hold state that the other buttons get
// on a selection. The next completed move or deselect makes it interactable and checks its status
// again.
void CardManagerTap::AppearNewCard(HelperButton& button) {
    button.ActivateCard();
    button.OnHoldStateListner();
    m_activeCards.emplace_back(&button);
    Erase(m_inactiveCards, &button);
}

// Counterpart of the tap event and cost highlight raised in OnCardSelect, shared by deselecting
// and consuming.
void CardManagerTap::RaiseRelease() {
    OnCardReleaseEvent.Invoke();
    if (GameServiceManager* root = GameServiceManager::Instance.Get())
        root->onPowerUpCostHighlightOff.Invoke();
}

void CardManagerTap::OnCardSelect(HelperButton* button) {
    engine::Log::Info("[CardManager] Selected");
    // Set before the events below, so their listeners already find the new selection.
    lastSelectedCard = engine::Ref<HelperButton>(button);
    OnCardTapEvent.Invoke(button->Cost());
    GameServiceManager* root = GameServiceManager::Instance.Get();
    if (root) root->onPowerUpCostHighlightOn.Invoke(button->Cost());
    for (const auto& shown : m_activeCards) {
        if (!shown) continue;
        if (shown.Get() != button)
            shown->OnHoldStateListner();
        else if (root)
            // The preview flies in from where the button is seen, at the board's depth: the button's own
            // position is in canvas units, not in the board's world.
            root->powerUpSpawnPosition = ScreenPoints::AtBoardDepth(ScreenPoints::OfUi(shown->GetTransform()));
    }
}

void CardManagerTap::OnCardDeSelect() {
    // Makes the release happen once per selection: the reference is cleared at the end, and a
    // further call stops here.
    if (!lastSelectedCard) return;
    for (const auto& shown : m_activeCards) {
        if (!shown) continue;
        shown->ToggleInteractable(true);
        shown->CheckButtonStatus();
    }
    engine::Log::Info("[CardManager] DeSelected");
    RaiseRelease();
    lastSelectedCard = nullptr;
}

void CardManagerTap::OnCancleListner() {
    if (!lastSelectedCard) return;
    // Should the button raise its deselect event in here, the release is done by that call and the
    // one below finds no selection.
    lastSelectedCard->OnCancleListner();
    OnCardDeSelect();
}

void CardManagerTap::OnConsumedListner() {
    ConsumeSequence().Forget();
}

engine::Task<> CardManagerTap::ConsumeSequence() {
    RaiseRelease();
    // This trigger's button: a selection made after it must survive its late clean-up.
    const engine::Ref<HelperButton> button = lastSelectedCard;
    if (!button) co_return;
    if (!button->OnConsumedListner()) {
        // Refused: the trigger ends as a cancel and the button stays where it is.
        if (GameServiceManager* root = GameServiceManager::Instance.Get()) root->PowerUpPaymentRefused();
        co_return;
    }
    // Read before the waits, while the button still has its place, so that the replacement can
    // take the same one.
    const int place = button->GetTransform().GetSiblingIndex();
    if (Holds(m_activeCards, button.Get())) {
        co_await AwaitExtensions::Seconds(button->PowerUpMoveDuration());
        engine::Task<> retire = DeactivateCard(button);
        co_await retire;
        if (!m_inactiveCards.empty()) {
            // The button just retired is in this list too. With 3 others idle there are 4
            // candidates, picks 0 to 3, and with no spare buttons the same one comes back.
            const int pick = engine::Random::Range(0, static_cast<int>(m_inactiveCards.size()));
            // A copy, not a reference into the list, because AppearNewCard erases this very entry.
            const engine::Ref<HelperButton> next = m_inactiveCards[static_cast<std::size_t>(pick)];
            if (next) {
                next->GetTransform().SetSiblingIndex(place);
                AppearNewCard(*next);
            }
        }
    }
    if (lastSelectedCard == button) lastSelectedCard = nullptr;
}

// Ends the hold on each shown button, including a replacement that came in during the move.
void CardManagerTap::OnMoveCompleteListner() {
    engine::Log::Info("[CardManager] OnMoveCompleteListner");
    for (const auto& shown : m_activeCards) {
        if (!shown) continue;
        shown->ToggleInteractable(true);
        shown->CheckButtonStatus();
    }
}

// Goes by the order of `m_activeCards`, where replacements are added at the end, and not by the
// position on screen.
HelperButton* CardManagerTap::FirstUsableCard() const {
    for (const auto& shown : m_activeCards)
        if (shown && shown->CanBeSelected()) return shown.Get();
    return nullptr;
}

glm::vec3 CardManagerTap::PowerUpOnboarding(bool isLock) {
    // The offered button is picked once, when the lock is taken: by the release it may have been retired
    // and replaced, and the replacement is one of the others to free.
    if (isLock) m_onboardingCard = engine::Ref<HelperButton>(FirstUsableCard());
    // When no button was usable at the lock, `m_onboardingCard` is empty, so each shown button is
    // locked and the zero vector is returned.
    for (const auto& shown : m_activeCards)
        if (shown && shown != m_onboardingCard) shown->SetLocked(isLock);
    const glm::vec3 offered =
        m_onboardingCard ? m_onboardingCard->GetTransform().Position() : glm::vec3(0.0f);
    // Cleared only after its position was read, so the release call still returns the place of the
    // button offered at the lock.
    if (!isLock) m_onboardingCard = nullptr;
    return offered;
}

// Acts on the bar as a whole, apart from the per-button locks and holds; without a canvas group it
// has no effect.
void CardManagerTap::SetInteractable(bool interactable) {
    if (canvasGroup) canvasGroup->SetInteractable(interactable);
}

} // namespace Zanto::Vantor
