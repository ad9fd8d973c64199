/*
 * Translates the board's tile events into animator parameters on the tile's visual, and plays
 * sound, effect and goal particles when a run is blasted. Selection and stacking are lasting flags
 * that a later event has to clear, while swaps, jumps and flips fire triggers.
 */
#include "game/board/gameplay/Piece.h"

#include "engine/core/Transform.h"
#include "game/board/gameplay/BoardEffects.h"
#include "game/board/gameplay/BoardSettings.h"
#include "game/board/gameplay/BoardSounds.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/level/goal/GoalManager.h"

namespace Zanto::Vantor {

void Piece::SetBool(const char* name, bool value) {
    if (visual) visual->SetBool(name, value);
}

void Piece::Trigger(const char* name) {
    if (visual) visual->SetTrigger(name);
}

void Piece::OnSelected() {
    SetBool("Select", true);
}

void Piece::OnDeselected() {
    SetBool("Select", false);
}

// Selection is cleared first, so a covered tile does not keep its picked look.
void Piece::OnStack() {
    OnDeselected();
    SetBool("Stack", true);
}

void Piece::OnDeStack() {
    SetBool("Stack", false);
}

void Piece::OnSwapSlide() {
    Trigger("SwapSlide");
}

void Piece::OnSwapJump() {
    Trigger("SwapJump");
}

void Piece::OnSwapIsWrong() {
    Trigger("Wrong");
}

void Piece::OnSwapIsFirst(bool toggle) {
    SetBool("IsFirst", toggle);
}

void Piece::OnJump(int jumpIndex) {
    TileBase::OnJump(jumpIndex);
    if (const auto& haptic = BoardSettings::Current().stackHaptic) haptic->PlayHaptic();
    SetBool("Stack", false);
    Trigger("Jump");
}

void Piece::OnFlip(int jumpIndex) {
    // Calls the base step directly and not Piece::OnJump, so a flip plays no haptic and does not
    // fire "Jump" as well.
    TileBase::OnJump(jumpIndex);
    SetBool("Stack", false);
    Trigger("Flip");
}

// The limit itself counts as big: with a megaStackCount of 10, 9 tiles give "CommonBlast" and 10
// give "BigBlast". BlastFx picks its sound at the same limit, so the two agree.
const char* Piece::BlastEffectName(int stackHeight, int megaStackCount) {
    return stackHeight < megaStackCount ? "CommonBlast" : "BigBlast";
}

void Piece::BlastFx(int stackHeight) {
    const bool mega = stackHeight >= BoardSettings::Current().megaStackCount;
    BoardSounds::PlayTableSound(mega ? "megaStackBlastAudio" : "stackBlastAudio");
    const glm::vec3 position = GetTransform().Position();
    BoardEffects::PlayEffect(BlastEffectName(stackHeight, BoardSettings::Current().megaStackCount), position,
                             tileType);
    if (GoalManager* goals = BoardSettings::Goals()) {
        goals->SpawnGoalUIParticle(tileType, position);
        goals->SpawnTotalGoalUIParticle(tileType, position);
    }
}

} // namespace Zanto::Vantor
