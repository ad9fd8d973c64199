#pragma once
// The power-up tutorial: the hand points at the one power-up button the player can use now (the others
// locked, every cell held), then at a cell to use it on. Once the power-up has been applied the board and
// the other buttons are free again. With the bar hidden, or no button usable, there is nothing to teach.

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/framework/onboardings/Onboarding.h"

#include <glm/glm.hpp>
#include <string>

namespace Zanto::Vantor {
class CardManagerTap;
}

namespace Zanto::Vantor::Onboardings {

class PowerupOnboarding : public Onboarding {
public:
    enum class State { Select = 0, Use = 1 };

    glm::ivec2 nodeCoordinate{0};
    std::string onboardingHandParent = "OnboardingHand";
    std::string onboardingTextTemplate = "OnboardingText";
    engine::Ref<engine::GameObject> onboardingText;
    engine::Ref<engine::GameObject> activeOnboardingHand;
    std::string descriptionSelectPowerUp = "Tap to select PowerUp";
    std::string descriptionUsePowerUp = "Tap or drag to use PowerUp";
    State currentState = State::Select;

    void Setup() override;
    void ReadDesignerFields(const engine::AssetReader& entry, int levelWidth, int levelHeight) override;
    void OnDestroy() override;

    engine::Task<> DelayCall();
    void OnHelperSelectListner(int cost);
    void OnHelperConsumeListner();

    // The in-level screen's bar when it is shown and has a button the player can use; none otherwise.
    static CardManagerTap* OfferingBar();

private:
    void StopListening();
    void SetText(const std::string& text);
    void PlaceText();

    engine::Ref<CardManagerTap> m_bar;
    int m_selectListener = 0;
    int m_consumeListener = 0;
};

} // namespace Zanto::Vantor::Onboardings
