#pragma once
// The power-up bar: a row of power-up buttons of which a random few are shown. A tap selects a button and
// arms its power-up; when the power-up is released on the board the bar pays the cost, retires the button
// and shows a random hidden one in its place. The in-level screen places the "PowerUpBar" template and
// calls Initialize during its set-up, unless the level hides the bar.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/events/Event.h"
#include "game/level/ui/HelperButton.h"

#include <glm/glm.hpp>
#include <vector>

namespace Zanto::Vantor {

class CardManagerTap : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<HelperButton>> helperButtons;
    int maxActiveCardAllowed = 0;
    engine::Ref<HelperButton> lastSelectedCard;
    // Raised with the selected button's cost; the energy bar highlights the icons it would use.
    Event<int> OnCardTapEvent;
    // Raised when the selection ends (cancel, deselect or trigger).
    Event<> OnCardReleaseEvent;

    // Checks that every button's kind has a row in the tuning asset: a ConfigError naming the asset and
    // the field otherwise.
    void Initialize();
    void OnCardSelect(HelperButton* button);
    void OnCardDeSelect();
    void OnCancleListner();
    void OnConsumedListner();
    void OnMoveCompleteListner();
    // The first shown button the player can select now; none when no shown button can be.
    HelperButton* FirstUsableCard() const;
    // The power-up tutorial offers FirstUsableCard alone: true locks every other shown button and returns
    // the offered one's world position; false clears the lock flag of every other shown button.
    glm::vec3 PowerUpOnboarding(bool isLock);
    void ActivateCard(HelperButton& button);
    engine::Task<> DeactivateCard(engine::Ref<HelperButton> button);
    void AppearNewCard(HelperButton& button);
    void SetInteractable(bool interactable);

    const std::vector<engine::Ref<HelperButton>>& ActiveCards() const { return m_activeCards; }
    const std::vector<engine::Ref<HelperButton>>& InactiveCards() const { return m_inactiveCards; }
    bool Initialized() const { return m_initialized; }

    void OnDestroy() override;

private:
    engine::Task<> ConsumeSequence();
    void RaiseRelease();

    std::vector<engine::Ref<HelperButton>> m_activeCards;
    std::vector<engine::Ref<HelperButton>> m_inactiveCards;
    bool m_initialized = false;
    int m_startListener = -1, m_cancelListener = -1, m_moveListener = -1;
    std::vector<std::pair<int, int>> m_buttonListeners;
    engine::Ref<HelperButton> m_onboardingCard;
};

} // namespace Zanto::Vantor
