/*
 * Holds two counts for a goal slot: the latest progress reported and the one on display.
 * InitializeGoalUI must run first to set the target; TriggerAnimation then copies the reported
 * count to the display and plays either the fill or the completion feedback.
 */
#include "game/level/ui/GoalElementUI.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/level/sound/SoundManager.h"

#include <fmt/format.h>

namespace Zanto::Vantor {
namespace {

void ShowCount(engine::Label* label, int count, int max) {
    if (label) label->SetText(fmt::format("{0}/{1}", count, max));
}

} // namespace

// Resets all progress state, so a slot can be set up again for another goal. Taking the current
// time as lastTimeStamp lets the first landing sound at once.
void GoalElementUI::InitializeGoalUI(std::shared_ptr<engine::Sprite> goalSprite, int goalCounter) {
    if (engine::Image* fill = goalFill.Get()) fill->SetFillAmount(0.0f);
    if (engine::Image* image = goalImage.Get()) image->SetSprite(std::move(goalSprite));
    ShowCount(goalCounterText.Get(), 0, goalCounter);
    maxGoalCounter = goalCounter;
    m_goalAchievedCount = 0;
    m_shownCount = 0;
    lastTimeStamp = engine::Time::TimeSinceStart();
    isComplete = false;
}

void GoalElementUI::SetGoalColor(const engine::Color& color) {
    if (engine::Image* image = goalImage.Get()) image->SetColor(color);
}

engine::Color GoalElementUI::PictureTint(const TileTypeSO* kind) {
    if (!kind) return engine::Color(0.55f, 0.45f, 0.85f, 1.0f);
    // White leaves the picture's own colours unchanged, which also serves tile kinds that have no
    // material.
    if (kind->isBlocker || kind->isHole || !kind->pieceMaterial) return engine::Color::White();
    return kind->pieceMaterial->GetColor();
}

// With 3 of 12 collected the text reads "3/12" and the fill is 0.25. Particles landing without new
// progress in between show the same count again.
void GoalElementUI::TriggerAnimation() {
    m_shownCount = m_goalAchievedCount;
    ShowCount(goalCounterText.Get(), m_goalAchievedCount, maxGoalCounter);
    // A slot for nothing to collect is full from the start rather than a division by zero.
    const float fill = maxGoalCounter > 0
                           ? static_cast<float>(m_goalAchievedCount) / static_cast<float>(maxGoalCounter)
                           : 1.0f;
    if (engine::Image* image = goalFill.Get()) image->SetFillAmount(fill);

    SoundManager* sound = SoundManager::Instance().Get();
    const SoundDataSO* sounds = sound ? sound->SoundData().get() : nullptr;
    if (m_goalAchievedCount < maxGoalCounter) {
        // Many particles land together after a big blast: one fill sound per short while is enough.
        const double now = engine::Time::TimeSinceStart();
        // lastTimeStamp holds the earliest time the next fill sound may play, not the time of the
        // last one. The animation below is not limited this way.
        if (lastTimeStamp <= now) {
            if (sounds) sound->Play(sounds->goalFillAudio);
            lastTimeStamp = now + (sounds ? sounds->goalFillTimeDelay : 0.1f);
        }
        if (engine::Animator* animator = anim.Get()) animator->SetTrigger(fillAnimKey);
        return;
    }
    // Landings after completion still refresh the counter and fill, but the completion sound and
    // animation play once.
    if (isComplete) return;
    isComplete = true;
    if (sounds) sound->Play(sounds->goalCompleteAudio);
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger(completeAnimKey);
}

engine::RectTransform* GoalElementUI::GoalTarget() const {
    return GetGameObject().GetComponent<engine::RectTransform>();
}

} // namespace Zanto::Vantor
