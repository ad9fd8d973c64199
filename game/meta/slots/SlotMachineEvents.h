/*
 * Static events link machines, reels, the provider and the payout without references between them;
 * listeners receive every machine's events and must filter where that matters.
 */
#pragma once
// The slot machine's event hub.

#include "game/framework/events/Event.h"

namespace Zanto::Pelko {

class SlotMachineController;
class SlotMachineRow;

class SlotMachineEvents {
public:
    SlotMachineEvents() = delete;

    static inline Event<SlotMachineController&> OnSlotMachineGenerated;
    static inline Event<SlotMachineController&> OnSlotMachineDestroyed;
    static inline Event<> OnMachineStartSpin;
    static inline Event<SlotMachineRow&> OnSpinFinished;
    static inline Event<> OnMachineFinishedSpin;
};

} // namespace Zanto::Pelko
