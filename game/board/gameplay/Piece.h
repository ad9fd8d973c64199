#pragma once
// A coloured tile: the stacks the player swaps and merges are made of pieces. Its looks are animator
// parameters: "Select" (picked), "Stack" (another tile lies on it), "IsFirst" and one-shot triggers.

#include "game/board/gameplay/TileBase.h"

namespace Zanto::Vantor {

class Piece : public TileBase {
public:
    void OnSelected() override;
    void OnDeselected() override;
    void OnStack() override;
    void OnDeStack() override;
    void OnSwapSlide() override;
    void OnSwapJump() override;
    void OnSwapIsWrong() override;
    void OnSwapIsFirst(bool toggle) override;
    void OnJump(int jumpIndex) override;
    void OnFlip(int jumpIndex) override;
    // The visible end of a blasted run: sound, blast effect (big from megaStackCount tiles on) and the goal
    // particles, at this tile's position.
    void BlastFx(int stackHeight) override;

    // The blast effect a run of `stackHeight` tiles gets.
    static const char* BlastEffectName(int stackHeight, int megaStackCount);

private:
    void SetBool(const char* name, bool value);
    void Trigger(const char* name);
};

} // namespace Zanto::Vantor
