#pragma once
// Shows progress as a whole percentage in a text, through a format such as "{0}%". Halves round to the
// even neighbour (12.5 shows 12, 37.5 shows 38).

#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "game/framework/ui/progress/ProgressBarViewUpdater.h"

#include <string>

namespace Zanto {

class PercentageProgressViewUpdater : public ProgressBarViewUpdater {
public:
    // Designer-set.
    engine::Ref<engine::Label> textBox;
    std::string textWrapper = "{0}%";

    void UpdateView(float normalizedViewValue) override;

    // The percentage for a value, rounded as above.
    static int Percentage(float normalizedViewValue);
};

} // namespace Zanto
