/*
 * Gives tiles their shared behaviour: the link to their cell, one-shot animator triggers, the
 * sounds of their kind and the way back to the pool. The three removal calls all end in
 * ReturnToPool and differ in what comes first: DeactivateTile plays the haptic and reports to the
 * goals, DestroyTile does nothing more, DestroyTileWithDelay waits.
 */
#include "game/board/gameplay/TileBase.h"

#include "engine/core/GameObject.h"
#include "game/board/gameplay/BoardSettings.h"
#include "game/board/gameplay/BoardSounds.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/PieceFactory.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/helpers/AnimatorExtensions.h"
#include "game/level/goal/GoalManager.h"

namespace Zanto::Vantor {
namespace {

// A forgotten task that waits, then hides the tile and pools it; bound to the tile.
engine::Task<> ReturnAfter(TileBase& tile, float seconds, std::function<void()> step) {
    co_await AwaitExtensions::Seconds(seconds);
    step();
    (void)tile;
}

} // namespace

void TileBase::OnEnable() {
    engine::Animator* animator = visual.Get();
    if (!animator || !animator->Controller()) return;
    // Pooled tiles are reused, so triggers left from an earlier use are cleared before the default
    // state restarts.
    animator->ResetAllTriggers();
    animator->Play(animator->Controller()->DefaultState());
}

void TileBase::Initialize(PieceFactory& pieceFactory) {
    m_pieceFactory = engine::Ref<PieceFactory>(pieceFactory);
}

void TileBase::SetNode(Vantor::GridNode* gridNode) {
    m_gridNode = engine::Ref<Vantor::GridNode>(gridNode);
    // Passing null clears the link but keeps the last coordinates.
    if (gridNode) m_gridCoordinates = gridNode->GridCoordinates();
}

Vantor::GridNode* TileBase::GridNode() const {
    return m_gridNode.Get();
}

void TileBase::OnJump(int jumpIndex) {
    // The pitch change grows with the index: a step of 0.05 at index 4 passes 0.2, index 0 passes
    // none.
    if (tileType)
        BoardSounds::Play(tileType->jumpAudio, tileType->selectPitchChange * static_cast<float>(jumpIndex));
}

void TileBase::OnFlip(int jumpIndex) {
    // The qualified call bypasses a subclass's own OnJump.
    TileBase::OnJump(jumpIndex);
}

void TileBase::OnBigStack() {
    if (visual) visual->SetTrigger("BigStack");
}

void TileBase::OnMatch() {
    if (visual) visual->SetTrigger("Match");
}

void TileBase::OnHighlight(bool startHighlight, bool /*isMainPiece*/) {
    if (visual) AnimatorExtensions::ResetAndSetTrigger(*visual, startHighlight ? "OutlineOn" : "OutlineOff");
}

void TileBase::OnShuffle() {
    if (visual) visual->SetTrigger("Shuffle");
}

void TileBase::DeactivateTile() {
    PlayPopHaptic();
    if (GoalManager* goals = BoardSettings::Goals()) goals->UpdateProgress(tileType);
    ReturnToPool();
}

void TileBase::DestroyTile() {
    ReturnToPool();
}

void TileBase::DestroyTileWithDelay() {
    // The link goes before the wait, so GridNode() gives null while the tile is still showing.
    m_gridNode = nullptr;
    engine::Ref<TileBase> self(this);
    ReturnAfter(*this, BoardSettings::Current().destroyPieceDuration, [self] {
        if (self) self->ReturnToPool();
    }).Forget();
}

void TileBase::PlayInteractSound() const {
    if (tileType) BoardSounds::Play(tileType->selectAudio);
}

void TileBase::PlaySoundAndHaticForDestroy() const {
    if (tileType) BoardSounds::Play(tileType->destroyAudio);
    PlayPopHaptic();
}

void TileBase::ReturnToPool() {
    // Goes up on each return, so a count noted earlier no longer matches once the tile has been
    // pooled, even if it is back in play.
    ++m_poolReturns;
    m_gridNode = nullptr;
    GetGameObject().SetActive(false);
    if (PieceFactory* pool = m_pieceFactory.Get()) pool->ReturnPiece(*this);
}

void TileBase::PlayPopHaptic() const {
    if (const auto& haptic = BoardSettings::Current().popHaptic) haptic->PlayHaptic();
}

} // namespace Zanto::Vantor
