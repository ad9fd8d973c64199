/*
 * Wraps the engine's tween factories so that stack animations share one jump power, the configured
 * eases and the same callback handling. Each helper creates the tween, sets an ease where the
 * settings supply one, attaches the callbacks that were given and returns the handle to the
 * caller. Scale and world moves set no ease here and keep whatever the tween starts with.
 */
#include "game/board/gameplay/MoveTile.h"

#include "game/board/gameplay/BoardSettings.h"
#include "game/board/leveldata/GameplaySettingSO.h"

#include <utility>

namespace Zanto::Vantor {
namespace {

// Looked up again for each tween, so a change of the current settings reaches the next animation
// without any state kept here.
const GameplaySettingSO& Settings() {
    return BoardSettings::Current();
}

// An empty callback is not registered, so callers may pass nullptr when nothing has to follow the
// tween.
void WhenDone(engine::Tween& tween, std::function<void()> callback) {
    if (callback) tween.OnComplete(std::move(callback));
}

} // namespace

engine::Tween MoveTile::PerformJump(engine::Transform& targetObject, glm::vec3 targetPosition,
                                    float jumpDuration, std::function<void()> onCompleteCallback) {
    engine::Tween tween = engine::Tween::Jump(targetObject, targetPosition, kJumpPower, 1, jumpDuration);
    tween.SetEase(Settings().jumpTween);
    WhenDone(tween, std::move(onCompleteCallback));
    return tween;
}

engine::Tween MoveTile::PerformLocalJump(engine::Transform& targetObject, glm::vec3 targetPosition,
                                         float jumpDuration, std::function<void()> onStartCallback,
                                         std::function<void()> onCompleteCallback) {
    engine::Tween tween = engine::Tween::LocalJump(targetObject, targetPosition, kJumpPower, 1, jumpDuration);
    tween.SetEase(Settings().jumpTween);
    // Guarded like the completion callback: an empty function is not handed to the tween.
    if (onStartCallback) tween.OnStart(std::move(onStartCallback));
    WhenDone(tween, std::move(onCompleteCallback));
    return tween;
}

engine::Tween MoveTile::PerformScale(engine::Transform& targetObject, glm::vec3 scale, float scaleDuration,
                                     std::function<void()> onCompleteCallback) {
    engine::Tween tween = engine::Tween::Scale(targetObject, scale, scaleDuration);
    WhenDone(tween, std::move(onCompleteCallback));
    return tween;
}

engine::Tween MoveTile::PerformMove(engine::Transform& targetObject, glm::vec3 position, float moveDuration,
                                    std::function<void()> onCompleteCallback) {
    engine::Tween tween = engine::Tween::Move(targetObject, position, moveDuration);
    WhenDone(tween, std::move(onCompleteCallback));
    return tween;
}

engine::Tween MoveTile::PerformLocalMove(engine::Transform& targetObject, glm::vec3 position,
                                         float moveDuration, std::function<void()> onCompleteCallback,
                                         bool secondPiece) {
    engine::Tween tween = engine::Tween::LocalMove(targetObject, position, moveDuration);
    // The two sides of a swap share this helper and differ in their ease: secondPiece picks the
    // jump swap curve, otherwise the move swap curve is used.
    tween.SetEase(secondPiece ? Settings().piecesJumpSwapEase : Settings().piecesMoveSwapEase);
    WhenDone(tween, std::move(onCompleteCallback));
    return tween;
}

} // namespace Zanto::Vantor
