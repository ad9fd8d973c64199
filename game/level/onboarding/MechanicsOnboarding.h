#pragma once
// The tap tutorial: for each pair of cells, only cell A can be picked, then only cell B (in practice a
// press on A and a swipe onto B); the next pair begins when that move ends.

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/framework/onboardings/Onboarding.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Zanto::Vantor {
class GridNode;
}

namespace Zanto::Vantor::Onboardings {

class MechanicsOnboarding : public Onboarding {
public:
    enum class MechanicsState { Idle = 0, NodeA = 1, NodeB = 2, Complete = 3 };
    struct PiecePair {
        glm::ivec2 pieceACoordinate{0};
        glm::ivec2 pieceBCoordinate{0};
    };

    std::vector<PiecePair> pieceCoordinates;
    std::string onboardingHandParent = "OnboardingHand";
    std::string onboardingTextTemplate = "OnboardingText";
    engine::Ref<engine::GameObject> onboardingText;
    engine::Ref<engine::GameObject> activeOnboardingHand;
    engine::Ref<GridNode> selectNode;
    MechanicsState currentState = MechanicsState::Idle;
    int index = 0;

    void Setup() override;
    void ReadDesignerFields(const engine::AssetReader& entry, int levelWidth, int levelHeight) override;
    void OnDestroy() override;

    engine::Task<> DelayCall();
    void AssignHand();
    void OnboardingSelectListner();
    void OnMoveCompleteListner();

private:
    void SelectForCurrentPair(bool pieceA);
    void StopListeningToCell();

    int m_moveListener = 0;
    int m_selectListener = 0;
    engine::Ref<GridNode> m_listenedCell;
};

} // namespace Zanto::Vantor::Onboardings
