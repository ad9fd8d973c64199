#pragma once
// Shows progress as the fill amount of some images.

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/framework/ui/progress/ProgressBarViewUpdater.h"

#include <vector>

namespace Zanto {

class ImageFillProgressViewUpdater : public ProgressBarViewUpdater {
public:
    // Designer-set.
    std::vector<engine::Ref<engine::Image>> fillImages;

    void UpdateView(float normalizedViewValue) override;
};

} // namespace Zanto
