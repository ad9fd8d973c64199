/*
 * Shows one power-up card and passes pointer gestures on to the callbacks CardManager installs.
 * Initialize reads price and unlock level from the tuning asset, builds a hidden preview model
 * under the root's preview holder and subscribes to energy changes. From then on CheckCardStatus
 * picks the look, while ChangeActiveState switches between resting and in use. The in-use state
 * drives both the animator and the preview model.
 */
#include "game/level/ui/cardsystem/CardUI.h"

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/level/manager/GameServiceManager.h"

#include <fmt/format.h>

namespace Zanto::Vantor {
namespace {

int ShownLevel() {
    const auto& provider = GameModes::GameModeProvider::Instance;
    const LevelsSystem* levels = provider ? provider->CurrentLevelsSystem.get() : nullptr;
    return levels ? levels->ShownLevelIndex() : 0;
}

} // namespace

// At cost 5 the board must hold at least 6 energy, so one is left after paying. No board means the
// card cannot be used.
bool CardUI::CanBeUsed() const {
    const Gameboard* board = Gameboard::Instance.Get();
    return !m_isLocked && board && board->EnergyAvailable() >= m_cost + 1;
}

void CardUI::Initialize(int cardIndex) {
    m_cardIndex = cardIndex;
    GameServiceManager* root = GameServiceManager::Instance.Get();
    m_gameplaySetting = root ? root->gameplaySetting : nullptr;
    const HelperInfo* info = m_gameplaySetting ? m_gameplaySetting->GetPowerUpInfo(helperType) : nullptr;
    // Without tuning data the card costs 0 and unlocks at level 0.
    m_cost = info ? info->purhaseCost : 0;
    m_unlockLevel = info ? info->unlockLevel : 0;
    if (root && info && !info->powerupModel.empty()) {
        if (engine::GameObject* model =
                engine::Instantiate(info->powerupModel, root->PowerupPreviewHolder())) {
            model->SetActive(false);
            // Half a unit back, so the model sits behind the finger rather than under it.
            engine::Transform& t = model->GetTransform();
            t.SetLocalPosition(t.LocalPosition() - 0.5f * t.Forward());
            powerUpPreviewObj = engine::Ref<engine::GameObject>(model);
        }
    }
    for (const auto& label : {priceText, inActivePriceText})
        if (label) label->SetText(std::to_string(m_cost));
    m_isLocked = ShownLevel() < m_unlockLevel;
    if (Gameboard* board = Gameboard::Instance.Get())
        m_energyListener = board->OnEnergyChangedEvent.Subscribe([this] { CheckCardStatus(); });
    CheckCardStatus();
}

void CardUI::OnDestroy() {
    if (m_energyListener < 0) return;
    if (Gameboard* board = Gameboard::Instance.Get())
        board->OnEnergyChangedEvent.Unsubscribe(m_energyListener);
    m_energyListener = -1;
}

void CardUI::CheckCardStatus() {
    if (m_isLocked) {
        ChangeActiveState(false);
        return;
    }
    // The in-use state is ended first; then one of the two holders is switched on and the other
    // off.
    ChangeActiveState(true);
    const Gameboard* board = Gameboard::Instance.Get();
    const bool usable = board && board->EnergyAvailable() >= m_cost + 1;
    if (activeHolder) activeHolder->SetActive(usable);
    if (deActiveHolder) deActiveHolder->SetActive(!usable);
}

// A call with the current state returns at once, so repeated energy events do not set the animator
// or log again. "InUse" and the preview are the inverse of `isActive`.
void CardUI::ChangeActiveState(bool isActive) {
    if (isActive == isAlreadyActive) return;
    isAlreadyActive = isActive;
    engine::Log::Info(fmt::format("isActive:{0}", isActive));
    SetBool("InUse", !isActive);
    if (powerUpPreviewObj) powerUpPreviewObj->SetActive(!isActive);
}

void CardUI::ActivateCard() {
    SetBool("Out", false);
    SetBool("InUse", false);
    GetGameObject().SetActive(true);
}

// The object stays active for `cardOutDelay` seconds so the "Out" animation has time to play.
engine::Task<> CardUI::DeactiveCard() {
    SetBool("Out", true);
    co_await AwaitExtensions::Seconds(cardOutDelay);
    GetGameObject().SetActive(false);
}

// Hides only the preview; `isAlreadyActive` is left as it is, and CheckCardStatus later brings an
// unlocked card back.
void CardUI::OnConsumedListner() {
    if (powerUpPreviewObj) powerUpPreviewObj->SetActive(false);
}

// CardManager ignores a negative index, and an unset callback drops the gesture.
void CardUI::OnPointerDown(engine::PointerEventData& data) {
    if (OnTapDownAction) OnTapDownAction(ReportedIndex(), data.delta);
}

void CardUI::OnDrag(engine::PointerEventData& data) {
    if (OnDragAction) OnDragAction(ReportedIndex(), data.delta);
}

void CardUI::OnPointerUp(engine::PointerEventData&) {
    if (OnTapReleaseAction) OnTapReleaseAction(ReportedIndex());
}

void CardUI::SetBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

} // namespace Zanto::Vantor
