/*
 * Keeps the index of the shown theme and the points earned toward the next, both stored in
 * Preferences. Awake restores them, then Start paints the scene and, if there is one, the progress
 * panel. A step comes in through UpdateBackgroundStatus and is counted by AddStep; without a panel
 * the unlock follows in the same call, with one it waits for the fill's completion callback.
 * AddStep raises m_unlockPending at the threshold and UnlockSkin lowers it again.
 */
#include "game/meta/background/BackgroundManager.h"

#include "engine/storage/Preferences.h"
#include "engine/text/Icons.h"
#include "engine/time/Time.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/haptics/HapticsProvider.h"
#include "game/framework/tween/AnimateUI.h"
#include "game/framework/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zanto::Pelko {

const Background& BackgroundManager::CurrentBackground() const {
    return *bgList->backgrounds[static_cast<size_t>(bgIndex)].background;
}

// Needs a non-empty list. With 3 themes, index 2 gives next = 3, which is out of range, so theme 0
// is returned; a list of one returns its only theme.
const Background& BackgroundManager::NextBackground() const {
    const size_t next = static_cast<size_t>(bgIndex) + 1;
    return *bgList->backgrounds[next < bgList->backgrounds.size() ? next : 0].background;
}

std::string BackgroundManager::PercentageText(float fill) {
    return std::to_string(static_cast<int>(std::trunc(fill * 100.0f))) + "% completed";
}

// The list must not be empty, or the % would divide by zero. In C++ a remainder keeps the sign of
// the dividend, so count is added before the second %: with 3 themes a saved 4 becomes 1 and a
// saved -1 becomes 2.
void BackgroundManager::LoadSaved() {
    const int count = static_cast<int>(bgList->backgrounds.size());
    const int savedIndex = engine::Preferences::GetInt(CURRENT_BACKGROUND, 0);
    // A shortened list: the themes still cycle, so the saved index wraps as an unlock would.
    bgIndex = ((savedIndex % count) + count) % count;
    if (bgIndex != savedIndex)
        DebugsController::Send("Saved background " + std::to_string(savedIndex) +
                                   " is outside the list; using " + std::to_string(bgIndex),
                               DebugType::Warning);
    const int savedStatus = engine::Preferences::GetInt(UNLOCK_STATUS, 0);
    // Loading stops one point short of the threshold. AddStep saves 3 of 3 before the fill has
    // ended, so a session that closes in between comes back with 2, and the next step reaches the
    // threshold again.
    unlockStatus = std::clamp(savedStatus, 0, std::max(0, levelsToUnlockBackground - 1));
    if (unlockStatus != savedStatus)
        DebugsController::Send("Saved unlock status " + std::to_string(savedStatus) +
                                   " is out of range; using " + std::to_string(unlockStatus),
                               DebugType::Warning);
}

void BackgroundManager::Awake() {
    SceneSingleton::Awake();
    if (!bgList || bgList->backgrounds.empty()) return;
    // Must come before LoadSaved, which clamps against this value; at least 1 also keeps the fill
    // divisions from dividing by zero.
    levelsToUnlockBackground = std::max(1, levelsToUnlockBackground);
    LoadSaved();
}

void BackgroundManager::Start() {
    if (!bgList || bgList->backgrounds.empty()) return;
    if (hasUnlockUI) SetupUI();
    SetupBackground();
}

void BackgroundManager::SetupBackground() {
    if (engine::MeshRenderer* mesh = background.Get())
        mesh->GetMaterial().SetColor(CurrentBackground().material);
    if (engine::Image* ui = backgroundUI.Get()) ui->SetColor(CurrentBackground().texture);
}

// Shows the next theme, not the current one. With 1 point of 3 the fill is 0.333 and the label
// reads "33% completed".
void BackgroundManager::SetupUI() {
    const Background& next = NextBackground();
    const float fill = static_cast<float>(unlockStatus) / static_cast<float>(levelsToUnlockBackground);
    for (engine::Image* icon : {imagePop.Get(), image.Get(), imageFill.Get()})
        if (icon) icon->SetSprite(engine::Icons::MakeSprite(next.icon));
    if (engine::Image* f = imageFill.Get()) {
        f->SetFillAmount(fill);
        f->SetColor(next.color);
    }
    if (engine::Image* p = imagePop.Get()) p->SetColor(next.color);
    if (engine::Label* label = percentageBox.Get()) label->SetText(PercentageText(fill));
    if (hasPrice)
        if (engine::Label* price = priceText.Get()) price->SetText(std::to_string(next.price));
}

bool BackgroundManager::AddStep() {
    if (m_unlockPending) return false;
    ++unlockStatus;
    engine::Preferences::SetInt(UNLOCK_STATUS, unlockStatus);
    if (unlockStatus >= levelsToUnlockBackground) m_unlockPending = true;
    return true;
}

void BackgroundManager::UpdateBackgroundStatus(float waitingTime) {
    if (!bgList) return;
    if (hasUnlockUI)
        StartRoutine(FillImageRoutine(waitingTime));
    else
        UpdateUnlockStatus();
}

void BackgroundManager::UpdateUnlockStatus() {
    if (AddStep() && m_unlockPending) UnlockSkin();
}

// The point is added after the wait, so of several routines waiting at once, those that resume
// after the threshold is reached end without counting.
engine::Routine BackgroundManager::FillImageRoutine(float waitingTime) {
    co_await engine::WaitForSeconds{waitingTime};
    if (!AddStep()) co_return;
    const float target = static_cast<float>(unlockStatus) / static_cast<float>(levelsToUnlockBackground);
    // The callback may fire after this object is gone, so it looks the manager up again instead of
    // holding a raw pointer.
    engine::Ref<BackgroundManager> self(this);
    // The unlock is decided when this fill ends, from the progress as it stands then.
    AnimateUI::Fill(imageFill, target, 1.0f, Easing::Type::QuadraticOut, [self] {
        if (BackgroundManager* manager = self.Get(); manager && manager->m_unlockPending)
            manager->UnlockSkin();
    });
    StartRoutine(IncreasePercentageComplete(2.0f));
}

// Copies the image's live fill amount into the label at each fixed update, so the text follows the
// animation whatever its easing.
engine::Routine BackgroundManager::IncreasePercentageComplete(float duration) {
    float t = 0.0f;
    while (t < duration) {
        if (engine::Label* label = percentageBox.Get())
            if (engine::Image* fill = imageFill.Get()) label->SetText(PercentageText(fill->FillAmount()));
        co_await engine::WaitForFixedUpdate{};
        t += engine::Time::FixedDeltaTime();
    }
}

// Sets the progress one point short, so the step that follows reaches the threshold and the
// purchase unlocks by the normal path: with a threshold of 3, 2 becomes 3.
void BackgroundManager::BuyNextBackground() {
    if (m_unlockPending || !bgList) return;
    unlockStatus = levelsToUnlockBackground - 1;
    UpdateBackgroundStatus(0.0f);
}

void BackgroundManager::UnlockSkin() {
    HapticsProvider::Success();
    // Wraps after the last theme: with 3 themes, index 2 becomes 0.
    bgIndex = (bgIndex + 1) % static_cast<int>(bgList->backgrounds.size());
    unlockStatus = 0;
    m_unlockPending = false;
    engine::Preferences::SetInt(CURRENT_BACKGROUND, bgIndex);
    engine::Preferences::SetInt(UNLOCK_STATUS, unlockStatus);
    if (engine::Animator* anim = themeUnlockAnim.Get()) anim->SetBool("Unlocked", true);
}

} // namespace Zanto::Pelko
