/*
 * Ties an element to its kind and its slot, and moves it there by tween. Timing comes from the
 * current game mode's settings, read once in Awake; without them GoToSlot uses its own defaults.
 */
#include "game/mechanics/grid/GridElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/mechanics/grid/GridSlot.h"

namespace Zanto::Grid {

void GridElement::Awake() {
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    const auto container = provider ? provider->CurrentSettings() : nullptr;
    if (container) gridAnimationSettings = container->GetSettings<GridAnimationSettings>();
}

void GridElement::SetupWithData(std::shared_ptr<const GridElementData> newData) {
    CurrentData = std::move(newData);
}

void GridElement::AssignSlot(GridSlot& slot) {
    CurrentSlot = engine::Ref<GridSlot>(slot);
}

void GridElement::GoToSlot() {
    // A move still running is stopped first, otherwise two tweens would drive the same position.
    if (moveTween.Valid()) moveTween.Kill(false);
    const float duration = gridAnimationSettings ? gridAnimationSettings->gridElementMoveDuration : 0.4f;
    const engine::Ease ease =
        gridAnimationSettings ? gridAnimationSettings->gridElementMoveEase : engine::Ease::QuadraticOut;
    moveTween = engine::Tween::LocalMove(GetTransform(), glm::vec3(0.0f), duration).SetEase(ease);
}

void GridElement::Clear() {
    // The slot is emptied only if it still holds this element. Another element may have been
    // assigned to it since, and that one must stay.
    if (GridSlot* slot = CurrentSlot.Get(); slot && slot->ElementInside == this)
        slot->ElementInside = nullptr;
    if (moveTween.Valid()) moveTween.Kill(false);
    engine::Destroy(GetGameObject());
}

} // namespace Zanto::Grid
