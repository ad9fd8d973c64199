#pragma once
// One goal slot of the in-level screen: the goal's icon, a fill and a "collected/needed" counter. The
// goal tells the slot its count as tiles are counted, but the slot shows it only when a goal particle
// lands on it, so the display follows what the player sees flying.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/leveldata/TileTypeSO.h"

#include <memory>
#include <string>

namespace Zanto::Vantor {

class GoalElementUI : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> goalFill;
    engine::Ref<engine::Image> goalImage;
    engine::Ref<engine::Label> goalCounterText;
    engine::Ref<engine::Animator> anim;
    // The disc behind the icon.
    engine::Ref<engine::Image> goalBadge;
    std::string fillAnimKey = "Fill";
    std::string completeAnimKey = "Complete";

    void InitializeGoalUI(std::shared_ptr<engine::Sprite> goalSprite, int goalCounter);
    // Tints the goal's picture (see PictureTint).
    void SetGoalColor(const engine::Color& color);
    // The tint of a goal kind's picture: a tile kind shows its own colour on the white tile picture;
    // blockers are drawn in their own colours; the goal of any tiles (no kind) is shown in violet.
    static engine::Color PictureTint(const TileTypeSO* kind);
    // Keeps the new count for the next landing; the display does not change yet.
    void OnProgressListner(int goalUpgradedCount) { m_goalAchievedCount = goalUpgradedCount; }
    // A goal particle landed: show the count kept last.
    void TriggerAnimation();
    engine::RectTransform* GoalTarget() const;

    int MaxGoalCounter() const { return maxGoalCounter; }
    int ShownCount() const { return m_shownCount; }
    bool IsComplete() const { return isComplete; }

private:
    int maxGoalCounter = 0;
    int m_goalAchievedCount = 0;
    int m_shownCount = 0;
    double lastTimeStamp = 0.0;
    bool isComplete = false;
};

} // namespace Zanto::Vantor
