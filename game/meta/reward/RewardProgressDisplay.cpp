/*
 * Fills the reward card from the pet service's current item and keeps its progress current. Waking
 * subscribes to progress updates and then runs the full setup, which ends in the same update that
 * the event uses. That event carries only a number, so a new item's name and icons appear only
 * when the setup runs again.
 */
#include "game/meta/reward/RewardProgressDisplay.h"

#include "engine/render/Sprites.h"
#include "game/meta/pets/PelkoEvents.h"
#include "game/meta/pets/PelkoPlayerLevelProvider.h"
#include "game/meta/reward/PelkoSettingsProvider.h"

#include <algorithm>
#include <cmath>

namespace Zanto::Pelko {

std::string RewardProgressDisplay::PercentText(float progress) {
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    // The volatile store forces the product to float before rounding, so extra precision cannot
    // tip a tie: 0.125 gives 12.5 and "12%", 0.375 gives 37.5 and "38%".
    const volatile float percent = clamped * 100.0f;
    return std::to_string(static_cast<int>(std::nearbyint(percent))) + "%";
}

void RewardProgressDisplay::Awake() {
    SceneSingleton::Awake();
    m_listener = PelkoEvents::OnUnlockableProgressUpdate.Subscribe([this](float p) { UpdateProgress(p); });
    Setup();
}

void RewardProgressDisplay::OnDestroy() {
    if (m_listener != 0) PelkoEvents::OnUnlockableProgressUpdate.Unsubscribe(m_listener);
    m_listener = 0;
}

// Without the pet service or its current info the card stays as it was. An empty icon name
// likewise leaves the image's present sprite.
void RewardProgressDisplay::Setup() {
    auto* pets = PelkoPlayerLevelProvider::Instance.Get();
    if (!pets || !pets->CurrentDataInfo) return;
    const PelkoItem& item = *pets->CurrentDataInfo->CurrentUnlocklable();
    if (engine::Label* name = RewardNameText.Get()) name->SetText(item.ItemName);
    for (auto& icon : RewardIcons)
        if (icon != nullptr && !item.ItemIcon.empty())
            icon->SetSprite(engine::Sprites::Get("icon/" + item.ItemIcon));
    const std::string typeIcon = PelkoSettingsProvider::TypeIconOf(item.Type);
    if (engine::Image* type = RewardTypeIcon.Get(); type && !typeIcon.empty())
        type->SetSprite(engine::Sprites::Get("icon/" + typeIcon));
    UpdateProgress(
        pets->CurrentDataInfo->CurrentUnlockableProgressInfo().CurrentUnlockableProgressNormalized());
}

void RewardProgressDisplay::UpdateProgress(float newProgress) {
    if (engine::Image* fill = RewardFillImage.Get()) fill->SetFillAmount(std::clamp(newProgress, 0.0f, 1.0f));
    if (engine::Label* percent = ProgressPercentageText.Get()) percent->SetText(PercentText(newProgress));
}

} // namespace Zanto::Pelko
