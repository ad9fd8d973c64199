#include "game/board/gameplay/BoardEffects.h"

#include "game/framework/awaits/AwaitExtensions.h"

#include <utility>

namespace Zanto::Vantor {
namespace {
BoardEffects::Listener& TheListener() {
    static BoardEffects::Listener listener;
    return listener;
}
} // namespace

void BoardEffects::PlayEffect(std::string_view name, glm::vec3 position, const TileTypeRef& /*colour*/) {
    if (auto& listener = TheListener()) listener(name, position);
}

void BoardEffects::FlyBlockerProjectile(glm::vec3 /*from*/, glm::vec3 to, const TileTypeRef& /*colour*/,
                                        float moveTime, std::function<void()> onArrive) {
    if (auto& listener = TheListener()) listener("BlockerProjectile", to);
    // The hit is what the play depends on: it lands when the projectile would arrive.
    AwaitExtensions::DelayCallback(moveTime, std::move(onArrive));
}

void BoardEffects::Feedback(int blastKind, glm::vec3 position) {
    static constexpr std::string_view kNames[] = {"NormalBlastFeedback", "CascadeFeedback", "BigStackFeedback",
                                                  "ComboStackBlast"};
    if (blastKind < 0 || blastKind > 3) return;
    if (auto& listener = TheListener()) listener(kNames[blastKind], position);
}

void BoardEffects::FlyEnergy(glm::vec3 from, float moveTime, std::function<void()> onArrive) {
    if (auto& listener = TheListener()) listener("EnergyUIProjectile", from);
    AwaitExtensions::DelayCallback(moveTime, std::move(onArrive));
}

void BoardEffects::SetListener(Listener listener) {
    TheListener() = std::move(listener);
}

} // namespace Zanto::Vantor
