#include "game/meta/background/BackgroundManager.h"

#include "engine/render/Sprites.h"
#include "engine/storage/Preferences.h"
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

void BackgroundManager::SetupUI() {
    const Background& next = NextBackground();
    const float fill = static_cast<float>(unlockStatus) / static_cast<float>(levelsToUnlockBackground);
    for (engine::Image* icon : {imagePop.Get(), image.Get(), imageFill.Get()})
        if (icon) icon->SetSprite(engine::Sprites::Get("icon/" + next.icon));
    if (engine::Image* f = imageFill.Get()) {
        f->SetFillAmount(fill);
        f->SetColor(next.color);
    }
    if (engine::Image* p = imagePop.Get()) p->SetColor(next.color);
    if (engine::Label* label = percentageBox.Get()) label->SetText(PercentageText(fill));
    if (hasPrice)
        if (engine::Label* price = priceText.Get()) price->SetText(std::to_string(next.price));
}

bool BackgroundManager::CanBuyNext() const {
    // The list cycles for progress, but a purchase only ever sells a theme further down the list: past the
    // last one there is nothing new to sell.
    return bgList && bgIndex + 1 < static_cast<int>(bgList->backgrounds.size());
}

void BackgroundManager::UpdateBackgroundStatus(float waitingTime) {
    if (!bgList || bgList->backgrounds.empty()) return;
    // The step is counted, and an unlock made, at once and on disk; the panel only shows it afterwards, so
    // leaving the scene in the middle of the fill loses nothing.
    const int before = bgIndex;
    UpdateUnlockStatus();
    if (hasUnlockUI) ShowStep(waitingTime, bgIndex != before);
}

void BackgroundManager::UpdateUnlockStatus() {
    ++unlockStatus;
    engine::Preferences::SetInt(UNLOCK_STATUS, unlockStatus);
    if (unlockStatus >= levelsToUnlockBackground) UnlockSkin();
}

void BackgroundManager::ShowStep(float waitingTime, bool unlocked) {
    // A step shown while the previous one is still filling: the previous one ends where it stands.
    StopAllRoutines();
    if (m_fill) m_fill->Abort();
    m_fill = nullptr;
    if (m_redrawPending) ShowCurrentTheme();
    m_redrawPending = unlocked;
    StartRoutine(FillImageRoutine(waitingTime));
}

engine::Routine BackgroundManager::FillImageRoutine(float waitingTime) {
    co_await engine::WaitForSeconds{waitingTime};
    // An unlock fills the old next theme's icon to the top before the panel moves on to the new one.
    const float target =
        m_redrawPending ? 1.0f
                        : static_cast<float>(unlockStatus) / static_cast<float>(levelsToUnlockBackground);
    engine::Ref<BackgroundManager> self(this);
    m_fill = AnimateUI::Fill(imageFill, target, 1.0f, Easing::Type::QuadraticOut, [self] {
        if (BackgroundManager* manager = self.Get(); manager && manager->m_redrawPending)
            manager->ShowCurrentTheme();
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

void BackgroundManager::ShowCurrentTheme() {
    m_redrawPending = false;
    SetupBackground();
    SetupUI();
    if (engine::Animator* anim = themeUnlockAnim.Get()) anim->SetBool("Unlocked", false);
}

void BackgroundManager::BuyNextBackground() {
    if (!bgList || bgList->backgrounds.empty()) return;
    unlockStatus = levelsToUnlockBackground - 1;
    UpdateBackgroundStatus(0.0f);
}

void BackgroundManager::UnlockSkin() {
    HapticsProvider::Success();
    bgIndex = (bgIndex + 1) % static_cast<int>(bgList->backgrounds.size());
    unlockStatus = 0;
    {
        // The new theme and its reset progress belong together.
        const engine::Preferences::Batch together;
        engine::Preferences::SetInt(CURRENT_BACKGROUND, bgIndex);
        engine::Preferences::SetInt(UNLOCK_STATUS, unlockStatus);
    }
    if (engine::Animator* anim = themeUnlockAnim.Get()) anim->SetBool("Unlocked", true);
}

} // namespace Zanto::Pelko
