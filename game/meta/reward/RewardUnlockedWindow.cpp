/*
 * Shows one unlocked item in a window and hands control back to the reward screen when the player
 * moves on.
 */
#include "game/meta/reward/RewardUnlockedWindow.h"

#include "engine/render/Sprites.h"
#include "game/framework/haptics/HapticsProvider.h"
#include "game/meta/reward/PelkoSettingsProvider.h"
#include "game/meta/reward/RewardScreenController.h"

namespace Zanto::Pelko {

void RewardUnlockedWindow::Start() {
    HapticsProvider::Success();
}

// An empty icon name, for the item or for its type, leaves that image with the sprite it already
// had.
void RewardUnlockedWindow::Setup(const PelkoItem& targetItem) {
    if (engine::Image* icon = RewardIcon.Get(); icon && !targetItem.ItemIcon.empty())
        icon->SetSprite(engine::Sprites::Get("icon/" + targetItem.ItemIcon));
    const std::string typeIcon = PelkoSettingsProvider::TypeIconOf(targetItem.Type);
    if (engine::Image* type = RewardTypeIcon.Get(); type && !typeIcon.empty())
        type->SetSprite(engine::Sprites::Get("icon/" + typeIcon));
    if (engine::Label* name = RewardName.Get()) name->SetText(targetItem.ItemName);
}

// The reward screen picks its next step before this window closes; with no such screen the window
// just closes.
void RewardUnlockedWindow::CheckFinishAndClose() {
    if (RewardScreenController* screen = RewardScreenController::Instance.Get())
        screen->CheckIfPetWasCompleted();
    Close();
}

} // namespace Zanto::Pelko
