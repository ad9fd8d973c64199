#pragma once
// An element of the grid: its kind and the slot it belongs to. It moves into its slot by tween; the
// slot's own position is (0, 0, 0) locally, so a move always ends centred in the slot.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/mechanics/grid/GridAnimationSettings.h"
#include "game/mechanics/grid/GridElementData.h"

#include <memory>

namespace Zanto::Grid {

class GridSlot;

class GridElement : public engine::Behaviour {
public:
    engine::Ref<GridSlot> CurrentSlot;
    std::shared_ptr<const GridElementData> CurrentData;
    std::shared_ptr<const GridAnimationSettings> gridAnimationSettings;
    engine::Tween moveTween;

    void Awake() override;

    virtual void SetupWithData(std::shared_ptr<const GridElementData> newData);
    virtual void GoToSlot();
    // Leaves the slot at once, so the fall that follows in the same pass sees the slot empty, then
    // destroys the element's object.
    virtual void Clear();

    void AssignSlot(GridSlot& slot);
};

} // namespace Zanto::Grid
