#pragma once
// A selection button that shows one icon in several images.

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/framework/ui/selection/SelectionButton.h"

#include <memory>
#include <vector>

namespace Zanto {

class IconSelectionButton : public SelectionButton {
public:
    // Designer-set.
    std::vector<engine::Ref<engine::Image>> Icons;

    void Setup(const std::shared_ptr<engine::Sprite>& icon);
};

} // namespace Zanto
