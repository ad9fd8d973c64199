/*
 * Keeps one number, lastEnergyValue, and derives from it the text, the look of the icons and
 * whether the bar counts as low. Initialize builds the icon row and subscribes to the events that
 * drive the bar. After that UpdateEnergy changes the value and redraws the row, while the two
 * highlight methods only restyle icons that are lit. A coin change, an energy change and the end
 * of a selection each lead to CheckEnergyBuyButtonStatus, which decides whether the buy button is
 * active. The buy hint runs after a completed move and may hold the board until a purchase or an
 * outside call releases it.
 */
#include "game/level/ui/EnergyBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/utils/GridUtils.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyEvents.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/gamelevels/LevelsSystem.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/sound/SoundManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zanto::Vantor {
namespace {

using Economy::Currency;
using Economy::CurrencyManager;

// Falls back to default-constructed settings when the service manager or its asset is absent, so
// callers can use the reference without a null check.
const GameplaySettingSO& Settings() {
    static const GameplaySettingSO defaults;
    GameServiceManager* services = GameServiceManager::Instance.Get();
    return services && services->gameplaySetting ? *services->gameplaySetting : defaults;
}

LevelsSystem* Levels() {
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    return provider ? provider->CurrentLevelsSystem.get() : nullptr;
}

// The pointer to member picks which clip of the sound data to play. Without a sound manager or
// sound data the call does nothing.
void PlaySound(const AudioSetting SoundDataSO::*which) {
    SoundManager* sound = SoundManager::Instance().Get();
    if (sound && sound->SoundData()) sound->Play((*sound->SoundData()).*which);
}

} // namespace

// The threshold itself counts as low. The answer follows lastEnergyValue, so a method that changes
// the value must store it before asking.
bool EnergyBar::IsLow() const {
    return lastEnergyValue <= Settings().lowLevelFeedback;
}

// With restart the state now playing begins again at time zero, which keeps icons restarted in the
// same pass in step. An empty state name means there is nothing to replay.
void EnergyBar::SetIconState(engine::Animator& icon, int state, bool restart) {
    icon.SetInteger("State", state);
    if (restart && !icon.CurrentStateName().empty()) icon.Play(icon.CurrentStateName(), 0.0f);
}

void EnergyBar::SetBuyButton(bool active) {
    if (MultipleImageButton* button = buyEnergyButton.Get()) button->SetState(active);
}

void EnergyBar::Initialize(int levelStartEnergy, engine::Ref<engine::CanvasGroup> powerUpBar, bool isHidden,
                           bool isInfiniteEnergy) {
    m_isInfiniteEnergy = isInfiniteEnergy;
    SetBuyButton(!isInfiniteEnergy);
    // A hidden bar stops here, before any icon or subscription exists. isIntialized stays false,
    // which tells OnDestroy that there is nothing to unsubscribe.
    if (isHidden) {
        if (MultipleImageButton* button = buyEnergyButton.Get()) button->GetGameObject().SetActive(false);
        GetGameObject().SetActive(false);
        return;
    }
    if (engine::Label* text = moveText.Get()) text->GetGameObject().SetActive(!isInfiniteEnergy);
    if (engine::GameObject* infinite = infiniteIcon.Get()) infinite->SetActive(isInfiniteEnergy);
    m_cardManager = powerUpBar;

    const GameplaySettingSO& settings = Settings();
    // One icon is made per unit of the cap, and those past the start energy begin dark: with a cap
    // of 10 and a start of 7, icons 7, 8 and 9 are deactivated. An icon without an animator is
    // skipped, so the list can be shorter than the cap and later code must bound its indices by
    // the list size.
    for (int i = 0; i < settings.maxEnergyAllowed; ++i) {
        engine::GameObject* icon = engine::Instantiate(energyIconTemplate, layoutHolder.Get());
        engine::Animator* animator = icon ? icon->GetComponent<engine::Animator>() : nullptr;
        if (!animator) {
            engine::Log::Error("[EnergyBar] The energy icon template '" + energyIconTemplate +
                               "' has no animator.");
            continue;
        }
        if (isInfiniteEnergy) animator->SetEnabled(false);
        if (i >= levelStartEnergy) {
            if (useSecondAnimator)
                SetIconState(*animator, Deactive, false);
            else
                animator->SetTrigger("Deactive");
        }
        energyIconList.emplace_back(animator);
    }
    // Sizes have to be final before the routine started below switches the layout off, since the
    // layout places the icons from them.
    FitIconsToRow();
    lastEnergyValue = levelStartEnergy;
    if (engine::Label* text = moveText.Get()) text->SetText(std::to_string(lastEnergyValue));
    StartRoutine(SwitchLayoutOffAfterFrame());

    isIntialized = true;
    // The callbacks capture this reference instead of a bare pointer and do nothing when it no
    // longer yields the bar.
    engine::Ref<EnergyBar> self(this);
    if (GameServiceManager* root = GameServiceManager::Instance.Get()) {
        // The selected power-up's cost shows on the energy icons until the selection ends.
        m_serviceRoot = engine::Ref<GameServiceManager>(root);
        m_highlightOnListener = root->onPowerUpCostHighlightOn.Subscribe([self](int cost) {
            if (EnergyBar* bar = self.Get()) bar->HighLightEnergyOn(cost);
        });
        m_highlightOffListener = root->onPowerUpCostHighlightOff.Subscribe([self] {
            if (EnergyBar* bar = self.Get()) bar->HighlightEnergyOff();
        });
    }
    m_currencyListener = Economy::CurrencyEvents::OnCurrencyUpdated.Subscribe([self](Currency c, int amount) {
        if (EnergyBar* bar = self.Get()) bar->CurrencyChangeListner(c, amount);
    });
    // The board is remembered so that OnDestroy unsubscribes from the one subscribed to here, even
    // if Gameboard::Instance has changed by then.
    m_board = Gameboard::Instance;
    if (Gameboard* board = m_board.Get())
        m_moveListener = board->onMoveCompleteEvent.Subscribe([self] {
            if (EnergyBar* bar = self.Get()) bar->ShowBuyEnergyOnboarding();
        });

    const std::string cost = std::to_string(settings.buyEnergyCost);
    const std::string amount = fmt::format("+{}", settings.buyEnergyAmount);
    for (auto* label : {buyEnergyCostText.Get(), inActiveBuyEnergyCostText.Get()})
        if (label) label->SetText(cost);
    for (auto* label : {buyEnergyAmountText.Get(), inActiveBuyEnergyAmountText.Get()})
        if (label) label->SetText(amount);

    if (MultipleImageButton* button = buyEnergyButton.Get())
        if (ImageButtonData* face = button->GetStateButton(ButtonState::Active))
            face->OnClick = [self] {
                if (EnergyBar* bar = self.Get()) bar->BuyEnergyButtonListner();
            };
    CheckEnergyBuyButtonStatus();
}

// Compares the width the icons need with the row's width, taking the first icon's width for all of
// them. Ten icons of 50 with gaps of 10 need 10 * 50 + 9 * 10 = 590; in a row of 472 the scale is
// 0.8, giving icons of 40 and gaps of 8, which fill exactly 472. Sizes and spacing must shrink by
// the same factor for this to come out even.
void EnergyBar::FitIconsToRow() {
    engine::HorizontalLayoutGroup* layout = horizontalLayout.Get();
    engine::Transform* holder = layoutHolder.Get();
    if (!layout || !holder || energyIconList.empty() || !energyIconList.front()) return;
    const auto* row = holder->GetGameObject().GetComponent<engine::RectTransform>();
    const auto* icon = energyIconList.front()->GetGameObject().GetComponent<engine::RectTransform>();
    if (!row || !icon) return;
    const float count = static_cast<float>(energyIconList.size());
    const float width = icon->SizeDelta().x;
    const float needed = count * width + (count - 1.0f) * layout->spacing;
    const float room = row->SizeDelta().x;
    // The second test keeps a zero or negative total, possible with negative spacing, out of the
    // division below.
    if (needed <= room || needed <= 0.0f) return;
    // Each icon is laid out smaller (its hexagon fills it) and the gaps close up in step.
    const float scale = room / needed;
    for (const auto& each : energyIconList)
        if (engine::Animator* animator = each.Get())
            if (auto* rect = animator->GetGameObject().GetComponent<engine::RectTransform>())
                rect->SetSizeDelta(rect->SizeDelta() * scale);
    layout->spacing *= scale;
}

// Waits for the end of the frame so that the layout can still place the new icons before it is
// disabled.
engine::Routine EnergyBar::SwitchLayoutOffAfterFrame() {
    co_await engine::WaitForEndOfFrame{};
    // The icons keep the places the layout gave them; no layout work on later frames.
    if (engine::HorizontalLayoutGroup* layout = horizontalLayout.Get()) layout->SetEnabled(false);
}

void EnergyBar::UpdateEnergy(int amount, bool isProjectileCallback) {
    // An unchanged amount returns early, so repeated reports neither restart the icon animations
    // nor replay the sound.
    if (!GetGameObject().ActiveInHierarchy() || amount == lastEnergyValue) return;
    const GameplaySettingSO& settings = Settings();
    if (m_isInfiniteEnergy) amount = settings.maxEnergyAllowed;
    // The gain is judged against the old value, so this test has to come before the new one is
    // stored.
    if (lastEnergyValue < amount)
        if (engine::Animator* anim = energyModuleAnim.Get()) anim->SetTrigger("Receive");
    lastEnergyValue = std::min(amount, settings.maxEnergyAllowed);
    if (engine::Label* text = moveText.Get()) text->SetText(std::to_string(lastEnergyValue));

    // Read after lastEnergyValue is stored, so it describes the new energy.
    const bool low = IsLow();
    // isPowerUpLow remembers the range so that the event fires on entry only. With a threshold of
    // 3, going from 4 to 3 raises it, 3 to 2 does not, a rise to 5 clears the flag, and a later
    // drop to 3 raises it again.
    if (!low) {
        isPowerUpLow = false;
    } else if (!isPowerUpLow) {
        isPowerUpLow = true;
        lowLevelEvent.Invoke();
    }
    for (std::size_t i = 0; i < energyIconList.size(); ++i) {
        engine::Animator* icon = energyIconList[i].Get();
        if (!icon) continue;
        // An amount of 4 lights icons 0 to 3. An amount above the cap simply lights the whole row,
        // so the unclamped value does no harm here.
        const bool lit = static_cast<int>(i) < amount;
        if (useSecondAnimator)
            SetIconState(*icon, lit ? (low ? LowWarning : Active) : Deactive, true);
        else
            icon->SetBool("Active", lit);
    }
    if (isProjectileCallback) {
        engine::Log::Info("[EnergyBar] Play Energy sound");
        PlaySound(&SoundDataSO::energyReceiveAudio);
    }
    CheckEnergyBuyButtonStatus();
}

// Works in two passes: the first gives every lit icon its plain look, which also wipes an earlier
// selection, and the second marks the icons the cost would use, counted from the right end of the
// lit ones. With 7 energy and a cost of 3, icons 4 to 6 are marked.
void EnergyBar::HighLightEnergyOn(int consumeAmount) {
    const bool low = IsLow();
    // Icons from this index on are already dark and are left alone; the list size guards against a
    // row with fewer icons than energy.
    const int shown = std::min(lastEnergyValue, static_cast<int>(energyIconList.size()));
    for (int i = 0; i < shown; ++i) {
        engine::Animator* icon = energyIconList[static_cast<std::size_t>(i)].Get();
        if (!icon) continue;
        if (useSecondAnimator)
            SetIconState(*icon, low ? LowWarning : Deselected, false);
        else
            icon->SetTrigger("Unselected");
    }
    // A cost above the shown energy starts at 0 and marks all lit icons: 7 - 9 would otherwise
    // give an index of -2.
    for (int i = std::max(shown - consumeAmount, 0); i < shown; ++i) {
        engine::Animator* icon = energyIconList[static_cast<std::size_t>(i)].Get();
        if (!icon) continue;
        if (useSecondAnimator)
            SetIconState(*icon, low ? LowSelected : Selected, true);
        else
            icon->SetTrigger("Selected");
    }
    // No energy is bought while a power-up is selected.
    SetBuyButton(false);
}

// Lit icons go back to Deselected, or LowWarning in the low range, and not to Active; UpdateEnergy
// sets Active at the next change. The buy button is re-evaluated instead of simply switched on,
// because coins or board energy may not allow a purchase.
void EnergyBar::HighlightEnergyOff() {
    engine::Log::Info(fmt::format("[EnergyBar] HighlightEnergyOff {0}", lastEnergyValue));
    const bool low = IsLow();
    const int shown = std::min(lastEnergyValue, static_cast<int>(energyIconList.size()));
    for (int i = 0; i < shown; ++i) {
        engine::Animator* icon = energyIconList[static_cast<std::size_t>(i)].Get();
        if (!icon) continue;
        if (useSecondAnimator)
            SetIconState(*icon, low ? LowWarning : Deselected, true);
        else
            icon->SetTrigger("Unselected");
    }
    CheckEnergyBuyButtonStatus();
}

// Coins equal to the price are enough. Without a currency manager the answer is false, so nothing
// can be bought.
bool EnergyBar::IsCurrencyAvailable() const {
    CurrencyManager* store = CurrencyManager::Instance.Get();
    return store && store->GetAmountOf(Currency::Coins) >= Settings().buyEnergyCost;
}

// The button is active only with enough coins, a board present and room for more energy. Infinite
// energy overrides all three and hides the price tag as well.
void EnergyBar::CheckEnergyBuyButtonStatus() {
    if (m_isInfiniteEnergy) {
        SetBuyButton(false);
        if (engine::GameObject* tag = buyEnergyPriceTag.Get()) tag->SetActive(false);
        return;
    }
    Gameboard* board = Gameboard::Instance.Get();
    SetBuyButton(IsCurrencyAvailable() && board && !board->IsEnergyBarFull());
}

// The arguments are ignored because the check reads the coin total afresh, whichever currency
// changed.
void EnergyBar::CurrencyChangeListner(Currency /*currency*/, int /*newAmount*/) {
    CheckEnergyBuyButtonStatus();
}

void EnergyBar::BuyEnergyButtonListner() {
    Gameboard* board = Gameboard::Instance.Get();
    if (!board || board->IsBusy()) return;
    // The face's click is bound for good, so the rules that made it show are checked again here.
    if (m_isInfiniteEnergy || !IsCurrencyAvailable() || board->IsEnergyBarFull()) return;
    PlaySound(&SoundDataSO::buyEnergyButtonAudio);
    if (MultipleImageButton* button = buyEnergyButton.Get())
        if (ImageButtonData* face = button->GetStateButton(ButtonState::Active))
            if (engine::Animator* anim = face->anim.Get()) anim->SetTrigger("Pressed");

    const GameplaySettingSO& settings = Settings();
    // Only the board receives the energy here; the bar's number and icons wait for a call to
    // UpdateEnergy.
    board->AddEnergy(settings.buyEnergyAmount);
    if (CurrencyManager* store = CurrencyManager::Instance.Get())
        store->SpendCurrency(Currency::Coins, settings.buyEnergyCost);
    // Reached only once a purchase has gone through, so a refused tap leaves the hint's hold in
    // place.
    ReleaseBuyHintLock();
    if (engine::GameObject* hand = activeOnboardingHand.Get()) hand->SetActive(false);

    if (LevelsSystem* levels = Levels()) {
        const std::string id = fmt::format("BuyEnergy:Level_{0}", levels->ShownLevelIndex());
        DebugsController::Send("CUSTOM EVENT: " + id);
        levels->CustomEvents(id);
    }
}

// Pieces and power-up bar are locked and freed together, and m_hintLocked records that the hint is
// the one holding them.
void EnergyBar::SetBoardHeld(bool held) {
    if (Gameboard* board = Gameboard::Instance.Get()) board->SetAllPiecesBusy(held);
    if (engine::CanvasGroup* group = m_cardManager.Get()) group->SetInteractable(!held);
    m_hintLocked = held;
}

// Without the flag test, a purchase made with no hint active would clear a busy or
// non-interactable state that something else had set.
void EnergyBar::ReleaseBuyHintLock() {
    if (m_hintLocked) SetBoardHeld(false);
}

void EnergyBar::ShowBuyEnergyOnboarding() {
    engine::Log::Info("--- ShowBuyEnergyOnboarding ---");
    LevelsSystem* levels = Levels();
    const int levelIndex = levels ? levels->LevelIndex() : -1;
    // The hint covers level indices 5 to 8 inclusive. A missing levels system gives -1 and ends
    // here too.
    if (levelIndex < 5 || levelIndex > 8) return;

    // The hand is created once, even if energy is not low yet, and the last line of this method
    // then shows or hides it after each move.
    if (!activeOnboardingHand && !onboardingHandParent.empty()) {
        // Part of the bar, not of the windows' root: a window opened before or after (pause, revive) is
        // drawn over the hint and dims it with the rest of the level.
        if (engine::GameObject* hand = engine::Instantiate(onboardingHandParent, &GetTransform())) {
            activeOnboardingHand = engine::Ref<engine::GameObject>(hand);
            if (MultipleImageButton* button = buyEnergyButton.Get())
                hand->GetTransform().SetPosition(GridUtils::GetButtonCenter(
                    button->GetGameObject().GetComponent<engine::RectTransform>()));
        }
    }
    const bool low = IsLow();
    // Holding the board is only fair while the player can buy their way out; otherwise it would leave
    // the level with no move at all.
    Gameboard* board = Gameboard::Instance.Get();
    const bool canBuy = !m_isInfiniteEnergy && IsCurrencyAvailable() && board && !board->IsEnergyBarFull();
    // count lets the hold happen once per bar: a second drop into the low range on level 5 shows
    // the hand but leaves the board free.
    if (low && levelIndex == 5 && count == 0 && canBuy) {
        SetBoardHeld(true);
        count = 1;
    }
    if (engine::GameObject* hand = activeOnboardingHand.Get()) hand->SetActive(low);
}

// Listener ids are meaningful only after a full Initialize, hence the early return. The board and
// the service root may already be gone, so each is looked up again before unsubscribing.
void EnergyBar::OnDestroy() {
    if (!isIntialized) return;
    Economy::CurrencyEvents::OnCurrencyUpdated.Unsubscribe(m_currencyListener);
    if (Gameboard* board = m_board.Get()) board->onMoveCompleteEvent.Unsubscribe(m_moveListener);
    if (GameServiceManager* root = m_serviceRoot.Get()) {
        root->onPowerUpCostHighlightOn.Unsubscribe(m_highlightOnListener);
        root->onPowerUpCostHighlightOff.Unsubscribe(m_highlightOffListener);
    }
}

} // namespace Zanto::Vantor
