/*
 * Start launches a routine that waits for one end of frame and rebuilds the layout once; later
 * changes need their own UpdateLayout call.
 */
#include "game/framework/ui/layout/LayoutGroupAutoUpdate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Zanto {

void LayoutGroupAutoUpdate::Start() {
    StartRoutine(UpdateAtEndOfFrame());
}

engine::Routine LayoutGroupAutoUpdate::UpdateAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    UpdateLayout();
}

void LayoutGroupAutoUpdate::UpdateLayout() {
    // An object without a RectTransform is left alone.
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

} // namespace Zanto
