#pragma once
// The swipe tutorial: a hand guides one stack, swipe by swipe, from a start cell to a target cell, for each
// pair. The board stays free throughout; a swipe onto any other cell than the expected one ends the
// tutorial at once.

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "game/framework/onboardings/Onboarding.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Zanto::Vantor {
class GridNode;
}

namespace Zanto::Vantor::Onboardings {

class SwapMechanicsOnboarding : public Onboarding {
public:
    struct PiecePair {
        glm::ivec2 startPieceCoordinate{0};
        glm::ivec2 targetCoordinate{0};
    };

    float handTweenDuration = 0.5f;
    engine::Ease handTweenEase = engine::Ease::QuadraticOut;
    std::vector<PiecePair> pieceCoordinates;
    std::string onboardingHandParent = "OnboardingHand";
    std::string onboardingTextTemplate = "OnboardingText";
    engine::Ref<engine::GameObject> onboardingText;
    engine::Ref<engine::GameObject> activeOnboardingHand;
    int index = 0;
    engine::Ref<GridNode> selectNode;
    glm::ivec3 coordinateReached{0};
    glm::vec3 lastPosition{0.0f};

    void Setup() override;
    void ReadDesignerFields(const engine::AssetReader& entry, int levelWidth, int levelHeight) override;
    void OnDestroy() override;

    engine::Task<> DelayCall();
    void AssignHand();
    void OnSwapListner(glm::ivec3 coordinate);
    void OnMoveCompleteListner();

private:
    void TakePairStart();
    void StopListening();

    int m_moveListener = 0;
    int m_swipeListener = 0;
};

} // namespace Zanto::Vantor::Onboardings
