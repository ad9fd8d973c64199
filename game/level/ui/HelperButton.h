#pragma once
// One button of the power-up bar: a kind, its price and unlock level from the tuning asset, and three
// looks (active, inactive, locked) picked from the board's energy. Tapping it selects it and arms its
// power-up; tapping it again cancels. The bar decides which buttons are shown.

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/events/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Vantor {

class HelperButton : public engine::Behaviour {
public:
    HelperType helperType = HelperType::NONE;
    engine::Ref<engine::Animator> anim;
    float cardOutDelay = 0.5f;
    engine::Ref<engine::Button> activeButton;
    engine::Ref<engine::Button> onHoldButton;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Label> holdPriceText;
    engine::Ref<engine::Label> inActivePriceText;
    engine::Ref<engine::Label> lockText;
    engine::Ref<engine::GameObject> activeHolder;
    engine::Ref<engine::GameObject> deActiveHolder;
    engine::Ref<engine::GameObject> lockHolder;
    std::vector<engine::Ref<engine::GameObject>> priceTags;

    Event<HelperButton*> onSelect;
    Event<> onDeselect;

    HelperType GetHelperType() const { return helperType; }
    int Cost() const { return cost; }
    int UnlockLevel() const { return unlockLevel; }
    bool IsLocked() const { return m_isLocked; }
    bool InConsumeState() const { return m_inConsumeState; }
    float PowerUpMoveDuration() const { return m_helperInfo.jumpDuration; }

    void Initialize();
    void HelperButtonListner();
    void HelperEffect();
    void CheckButtonStatus();
    void ActivateCard();
    engine::Task<> DeactiveCard();
    void OnHoldStateListner();
    void ToggleInteractable(bool interactable);
    // Pays the cost; false when the board refused the payment.
    bool OnConsumedListner();
    void OnCancleListner();
    void SetLocked(bool isLocked);
    void AppearNewCard() { GetGameObject().SetActive(true); }
    // Unlocked, with at least one energy left after paying.
    bool CanBeSelected() const;

    void OnDestroy() override;

    // The analytics id of a kind with the shown level number; empty for a kind that reports nothing.
    static std::string AnalyticsId(HelperType helperType, int shownLevel);

private:
    void SetBool(const char* name, bool value);

    std::shared_ptr<const GameplaySettingSO> m_gameplaySetting;
    bool m_isLocked = false;
    int cost = 0;
    int unlockLevel = 0;
    HelperInfo m_helperInfo;
    bool m_inConsumeState = false;
    int m_energyListener = -1;
};

} // namespace Zanto::Vantor
