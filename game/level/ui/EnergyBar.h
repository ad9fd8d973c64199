#pragma once
// The energy bar of the in-level screen: the level's energy as a number and as a row of icons, a warning
// each time the energy falls into the low range, and a button that buys energy for coins. On the early
// levels where buying is taught it points a hand at the button when energy runs low, and on the first of
// them it holds the board until the player buys.
//
// Every energy change reaches the bar through GoalManager::UpgradeEnergy; the bar never reads the board's
// energy itself, so it shows a gain when its flying energy lands.

#include "engine/anim/Animator.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/economy/Currency.h"
#include "game/framework/events/Event.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"

#include <string>
#include <vector>

namespace Zanto::Vantor {

class GameServiceManager;

class Gameboard;

class EnergyBar : public engine::Behaviour {
public:
    // Looks of an icon as values of its "State" parameter.
    enum IconState {
        Active = 0,
        Selected = 1,
        Deselected = 2,
        LowWarning = 3,
        Deactive = 4,
        LowSelected = 5
    };

    // Set in the scene (templates by name).
    std::string onboardingHandParent;
    engine::Ref<engine::Label> moveText;
    engine::Ref<engine::GameObject> infiniteIcon;
    engine::Ref<engine::RectTransform> fxTarget;
    engine::Ref<engine::Animator> energyModuleAnim;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayout;
    engine::Ref<engine::Transform> layoutHolder;
    std::string energyIconTemplate;
    engine::Ref<MultipleImageButton> buyEnergyButton;
    engine::Ref<engine::GameObject> buyEnergyPriceTag;
    engine::Ref<engine::Label> buyEnergyCostText, inActiveBuyEnergyCostText;
    engine::Ref<engine::Label> buyEnergyAmountText, inActiveBuyEnergyAmountText;
    bool useSecondAnimator = true;

    // Raised once each time the energy enters the low range.
    Event<> lowLevelEvent;

    // `powerUpBar` is the power-up bar's canvas group, which the buy hint makes non-interactable with the
    // board (none: only the board is held).
    void Initialize(int levelStartEnergy, engine::Ref<engine::CanvasGroup> powerUpBar, bool isHidden,
                    bool isInfiniteEnergy);
    void UpdateEnergy(int amount, bool isProjectileCallback);
    // The cost highlight of a selected power-up; the power-up bar calls these.
    void HighLightEnergyOn(int consumeAmount);
    void HighlightEnergyOff();
    void CheckEnergyBuyButtonStatus();
    bool IsCurrencyAvailable() const;
    void CurrencyChangeListner(Economy::Currency currency, int newAmount);
    void BuyEnergyButtonListner();
    void ShowBuyEnergyOnboarding();
    // A revive refills the bar, so the buy hint's hold on the board must end with it too.
    void ReleaseBuyHintLock();

    engine::RectTransform* FxTarget() const { return fxTarget.Get(); }
    const std::vector<engine::Ref<engine::Animator>>& EnergyIcons() const { return energyIconList; }
    int LastEnergyValue() const { return lastEnergyValue; }
    bool IsPowerUpLow() const { return isPowerUpLow; }
    bool IsBuyHintLocking() const { return m_hintLocked; }
    engine::GameObject* ActiveOnboardingHand() const { return activeOnboardingHand.Get(); }

    void OnDestroy() override;

private:
    bool IsLow() const;
    void SetIconState(engine::Animator& icon, int state, bool restart);
    void SetBuyButton(bool active);
    void SetBoardHeld(bool held);
    engine::Routine SwitchLayoutOffAfterFrame();
    // Draws the icons smaller when the energy cap gives more of them than their row holds.
    void FitIconsToRow();

    std::vector<engine::Ref<engine::Animator>> energyIconList;
    int lastEnergyValue = 0;
    engine::Ref<engine::CanvasGroup> m_cardManager;
    bool isPowerUpLow = false;
    engine::Ref<engine::GameObject> activeOnboardingHand;
    bool m_isInfiniteEnergy = false;
    bool isIntialized = false;
    int count = 0;
    bool m_hintLocked = false;
    int m_currencyListener = 0;
    int m_moveListener = 0;
    engine::Ref<GameServiceManager> m_serviceRoot;
    int m_highlightOnListener = 0;
    int m_highlightOffListener = 0;
    engine::Ref<Gameboard> m_board; // the board whose move-complete event we listen to
};

} // namespace Zanto::Vantor
