#pragma once
// Presents the item just unlocked; its button goes on to the pet-complete sequence or back to spending.

#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/framework/windows/Window.h"
#include "game/meta/pets/PelkoItem.h"

namespace Zanto::Pelko {

class RewardUnlockedWindow : public Window {
public:
    static constexpr const char* kTemplate = "RewardUnlockedWindow";

    engine::Ref<engine::Image> RewardIcon;
    engine::Ref<engine::Image> RewardTypeIcon;
    engine::Ref<engine::Label> RewardName;

    void Start() override;
    void Setup(const PelkoItem& targetItem);
    void CheckFinishAndClose();
};

} // namespace Zanto::Pelko
