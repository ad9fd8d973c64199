/*
 * Passes the value unchanged to each listed image, skipping references that give no image.
 */
#include "game/framework/ui/progress/ImageFillProgressViewUpdater.h"

namespace Zanto {

void ImageFillProgressViewUpdater::UpdateView(float normalizedViewValue) {
    for (const auto& image : fillImages)
        if (engine::Image* i = image.Get()) i->SetFillAmount(normalizedViewValue);
}

} // namespace Zanto
