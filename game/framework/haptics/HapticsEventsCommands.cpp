/*
 * Gives scene bindings effect methods without arguments. Each one calls a static HapticsProvider
 * effect, which does the on/off check, so none is needed here.
 */
#include "game/framework/haptics/HapticsEventsCommands.h"

#include "game/framework/haptics/HapticsProvider.h"

namespace Zanto {

void HapticsEventsCommands::SingleHaptic() {
    HapticsProvider::Single(strength);
}

void HapticsEventsCommands::SuccessHaptic() {
    HapticsProvider::Success();
}

void HapticsEventsCommands::HeavyHaptic() {
    HapticsProvider::Heavy();
}

void HapticsEventsCommands::SoftHaptic() {
    HapticsProvider::Soft();
}

} // namespace Zanto
