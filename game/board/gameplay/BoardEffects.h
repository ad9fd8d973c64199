#pragma once
// The board's particle effects, projectiles and popups, behind one small seam over the effect pools and the
// popup manager. Without them (tests of the board alone) nothing is shown, and what the effects carry for
// the play (a projectile's hit, a flight of energy) still lands when the flight would have.

#include "game/board/leveldata/TileTypeSO.h"

#include <functional>
#include <optional>
#include <glm/glm.hpp>
#include <string_view>

namespace Zanto::Vantor {

class BoardEffects {
public:
    BoardEffects() = delete;

    // A pooled effect by name at a world position, coloured with the kind's material.
    static void PlayEffect(std::string_view name, glm::vec3 position, const TileTypeRef& colour);
    // A projectile from `from` to `to` taking `moveTime` seconds of game time; `onArrive` runs on arrival.
    static void FlyBlockerProjectile(glm::vec3 from, glm::vec3 to, const TileTypeRef& colour, float moveTime,
                                     std::function<void()> onArrive);

    // The popup of a blast at a world position: 0 normal, 1 cascade, 2 big stack, 3 combo.
    static void Feedback(int blastKind, glm::vec3 position);
    // Flying energy from a blast to a UI point (the energy bar); `onArrive` runs on arrival. Without a target
    // nothing flies and `onArrive` runs after `moveTime`.
    static void FlyEnergy(glm::vec3 from, std::optional<glm::vec3> uiTarget, float moveTime,
                          std::function<void()> onArrive);

    // Tests watch the effects through this; none in the game.
    using Listener = std::function<void(std::string_view name, glm::vec3 position)>;
    static void SetListener(Listener listener);
};

} // namespace Zanto::Vantor
