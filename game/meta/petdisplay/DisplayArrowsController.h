#pragma once
// The browse arrows of the pet browser; each hides at its end of the list, refreshed whenever the pet on
// show changes.

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/framework/singletons/SceneSingleton.h"

namespace Zanto::Pelko {

class DisplayArrowsController : public SceneSingleton<DisplayArrowsController> {
public:
    engine::Ref<engine::Button> rightArrow;
    engine::Ref<engine::Button> leftArrow;

    void Start() override;
    void OnDestroy() override;
    void TryChangeDisplay(int indexDifference);
    void UpdateArrowsState();

private:
    int m_displayListener = 0;
};

} // namespace Zanto::Pelko
