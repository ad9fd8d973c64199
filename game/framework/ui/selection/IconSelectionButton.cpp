/*
 * Gives the same shared sprite to each listed image, skipping references that give none.
 */
#include "game/framework/ui/selection/IconSelectionButton.h"

namespace Zanto {

void IconSelectionButton::Setup(const std::shared_ptr<engine::Sprite>& icon) {
    for (const auto& image : Icons)
        if (engine::Image* i = image.Get()) i->SetSprite(icon);
}

} // namespace Zanto
