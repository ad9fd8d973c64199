/*
 * Turns taps on a power-up button into a selection or a cancel, and picks its look from the lock
 * and the board's energy. Initialize loads price and unlock level, subscribes to energy changes
 * and binds both the active and the hold button to one tap handler. That handler flips
 * m_inConsumeState and, on selecting, arms the power-up at the service root. Arming takes no
 * energy here: the cost is paid only in OnConsumedListner, which also ends the selection.
 */
#include "game/level/ui/HelperButton.h"

#include "engine/log/Log.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/sound/SoundManager.h"

#include <fmt/format.h>

namespace Zanto::Vantor {
namespace {

// Gives 0 without a provider or levels system, so a button with a positive unlock level then
// starts locked.
int ShownLevel() {
    const auto& provider = GameModes::GameModeProvider::Instance;
    const LevelsSystem* levels = provider ? provider->CurrentLevelsSystem.get() : nullptr;
    return levels ? levels->ShownLevelIndex() : 0;
}

int Energy() {
    const Gameboard* board = Gameboard::Instance.Get();
    return board ? board->EnergyAvailable() : 0;
}

// Takes a pointer to member, so callers can name a sound without first checking that the manager
// and its sound data exist.
void PlaySound(const AudioSetting SoundDataSO::*sound) {
    SoundManager* manager = SoundManager::Instance().Get();
    if (manager && manager->SoundData()) manager->Play((*manager->SoundData()).*sound);
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

} // namespace

// BOMB on level 12 gives "Bomb:Level_12". NONE gives an empty string, which HelperEffect reads as
// nothing to send. A new kind needs its own case, since name must be set before the format call.
std::string HelperButton::AnalyticsId(HelperType helperType, int shownLevel) {
    const char* name = nullptr;
    switch (helperType) {
    case HelperType::BOMB:
        name = "Bomb";
        break;
    case HelperType::PICKER:
        name = "ColorPicker";
        break;
    case HelperType::STAR:
        name = "Star";
        break;
    case HelperType::LINE:
        name = "Line";
        break;
    case HelperType::HAMMER:
        name = "Hammer";
        break;
    case HelperType::HORIZONTAL:
        name = "Horizontal";
        break;
    case HelperType::DIAGONAL_LEFT:
        name = "DiagonalLeft";
        break;
    case HelperType::DIAGONAL_RIGHT:
        name = "DiagonalRight";
        break;
    // The cross has no id of its own and reports as the super bomb.
    case HelperType::SUPERBOMB:
    case HelperType::CROSS:
        name = "SuperBomb";
        break;
    case HelperType::NONE:
        return {};
    }
    return fmt::format("{0}:Level_{1}", name, shownLevel);
}

void HelperButton::Initialize() {
    const GameServiceManager* root = GameServiceManager::Instance.Get();
    m_gameplaySetting = root ? root->gameplaySetting : nullptr;
    const HelperInfo* info = m_gameplaySetting ? m_gameplaySetting->GetPowerUpInfo(helperType) : nullptr;
    // Without a service root, a tuning asset or an entry for this kind, the button runs on a
    // default HelperInfo.
    m_helperInfo = info ? *info : HelperInfo{};
    cost = m_helperInfo.purhaseCost;
    unlockLevel = m_helperInfo.unlockLevel;
    for (const auto& label : {priceText, holdPriceText, inActivePriceText})
        if (label) label->SetText(std::to_string(cost));
    // Worked out once here. Energy changes reuse the stored flag, and afterwards only SetLocked
    // alters it.
    m_isLocked = ShownLevel() < unlockLevel;
    if (Gameboard* board = Gameboard::Instance.Get())
        m_energyListener = board->OnEnergyChangedEvent.Subscribe([this] { CheckButtonStatus(); });
    if (activeButton) activeButton->OnClick().AddListener([this] { HelperButtonListner(); });
    if (onHoldButton) onHoldButton->OnClick().AddListener([this] { HelperButtonListner(); });
    CheckButtonStatus();
    const Gameboard* board = Gameboard::Instance.Get();
    // CheckButtonStatus never touches the price tags, so they stay hidden through later energy
    // changes. The cost and the energy test still apply.
    if (board && board->LevelData() && board->LevelData()->isEnergyInfinite)
        for (const auto& tag : priceTags)
            Show(tag, false);
}

void HelperButton::OnDestroy() {
    // -1 means no subscription is held. The listener captures this, so it has to be removed before
    // the button goes away.
    if (m_energyListener < 0) return;
    if (Gameboard* board = Gameboard::Instance.Get())
        board->OnEnergyChangedEvent.Unsubscribe(m_energyListener);
    m_energyListener = -1;
}

void HelperButton::CheckButtonStatus() {
    // The lock outranks the price: both other holders go dark and energy is not looked at.
    if (m_isLocked) {
        Show(activeHolder, false);
        Show(deActiveHolder, false);
        Show(lockHolder, true);
        if (lockText) {
            lockText->SetText(fmt::format("Lvl {0}", unlockLevel));
            // Held by a tutorial on a level that already opens it, the level is no reason: the lock alone.
            lockText->GetGameObject().SetActive(ShownLevel() < unlockLevel);
        }
        return;
    }
    // Offered only when at least one energy would be left after paying.
    const bool affordable = Energy() >= cost + 1;
    Show(activeHolder, affordable);
    Show(deActiveHolder, !affordable);
    Show(lockHolder, false);
}

// Must agree with the test in CheckButtonStatus, or the look and the tap would differ. With cost
// 3, energy 3 fails (3 >= 4) and energy 4 passes.
bool HelperButton::CanBeSelected() const {
    return !m_isLocked && Energy() >= cost + 1;
}

void HelperButton::HelperButtonListner() {
    GameServiceManager* root = GameServiceManager::Instance.Get();
    if (!root || root->IsBoardBusy()) return;
    // Checked before CanBeSelected, so a selected button can still be cancelled after the energy
    // has dropped below its price.
    if (m_inConsumeState) {
        PlaySound(&SoundDataSO::powerUpCancelButtonAudio);
        root->ButtonClickCancelHelperEffect();
        m_inConsumeState = false;
        engine::Log::Info("[HelperButton] DeSelected");
        onDeselect.Invoke();
        SetBool("InUse", false);
        return;
    }
    // The hold look is shown on every other button whatever its price or lock; it still sells only what
    // the player may buy.
    if (!CanBeSelected()) return;
    PlaySound(&SoundDataSO::powerUpSelectButtonAudio);
    // Set before onSelect is raised, so a listener that asks InConsumeState already gets true.
    m_inConsumeState = true;
    Show(activeHolder, true);
    if (onHoldButton) onHoldButton->GetGameObject().SetActive(false);
    engine::Log::Info("[HelperButton] Selected");
    onSelect.Invoke(this);
    SetBool("InUse", true);
    HelperEffect();
}

// Reports the use, plays the kind's sound and arms the power-up, in that order. An empty id skips
// only the reporting.
void HelperButton::HelperEffect() {
    const std::string id = AnalyticsId(helperType, ShownLevel());
    if (!id.empty()) {
        DebugsController::Send("CUSTOM EVENT: " + id);
        const auto& provider = GameModes::GameModeProvider::Instance;
        if (provider && provider->CurrentLevelsSystem) provider->CurrentLevelsSystem->CustomEvents(id);
    }
    if (helperType == HelperType::PICKER)
        PlaySound(&SoundDataSO::pickerHelperUsed);
    else if (helperType == HelperType::BOMB)
        PlaySound(&SoundDataSO::shuffleHelperUsed);
    else if (helperType != HelperType::NONE)
        PlaySound(&SoundDataSO::tornadoHelperUsed);
    if (GameServiceManager* root = GameServiceManager::Instance.Get()) root->ArmPowerUp(helperType);
    CheckButtonStatus();
}

void HelperButton::ActivateCard() {
    if (activeButton) activeButton->SetInteractable(true);
    SetBool("Out", false);
    SetBool("InUse", false);
    GetGameObject().SetActive(true);
}

engine::Task<> HelperButton::DeactiveCard() {
    SetBool("Out", true);
    // The object stays active during the wait because deactivating it at once would cut off the
    // "Out" animation.
    co_await AwaitExtensions::Seconds(cardOutDelay);
    GetGameObject().SetActive(false);
}

// Drops the selection silently: no sound, no onDeselect and no call to the service root.
void HelperButton::OnHoldStateListner() {
    m_inConsumeState = false;
    SetBool("InUse", false);
    Show(activeHolder, false);
    if (onHoldButton) onHoldButton->GetGameObject().SetActive(true);
}

// Sets the looks without consulting lock or energy. The next CheckButtonStatus picks the holders
// again but leaves the hold button as it is.
void HelperButton::ToggleInteractable(bool interactable) {
    Show(activeHolder, interactable);
    Show(deActiveHolder, !interactable);
    if (onHoldButton) onHoldButton->GetGameObject().SetActive(!interactable);
}

bool HelperButton::OnConsumedListner() {
    Gameboard* board = Gameboard::Instance.Get();
    // Payment comes first, so a refusal leaves the selection, the animation and the button
    // untouched.
    if (!board || !board->ConsumeEnergy(cost)) return false;
    // Stays off until ActivateCard makes the button interactable again.
    if (activeButton) activeButton->SetInteractable(false);
    m_inConsumeState = false;
    SetBool("Out", true);
    return true;
}

// Ends a selection from outside the button, without raising onDeselect or calling the service
// root. When nothing is selected it returns early, so no cancel sound is heard.
void HelperButton::OnCancleListner() {
    if (!m_inConsumeState) return;
    PlaySound(&SoundDataSO::powerUpCancelButtonAudio);
    m_inConsumeState = false;
    engine::Log::Info("[HelperButton] OnCancleListner");
    SetBool("InUse", false);
}

void HelperButton::SetLocked(bool isLocked) {
    m_isLocked = isLocked;
    CheckButtonStatus();
}

void HelperButton::SetBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

} // namespace Zanto::Vantor
