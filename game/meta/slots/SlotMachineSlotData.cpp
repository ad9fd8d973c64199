/*
 * Loads a symbol's icon and landing effect names and registers the loader at static
 * initialisation. Both are optional: without an icon the slot's image is left alone, and without
 * an effect nothing is spawned on landing.
 */
#include "game/meta/slots/SlotMachineSlotData.h"

#include "engine/storage/Assets.h"

namespace Zanto::Pelko {

std::shared_ptr<SlotMachineSlotData> SlotMachineSlotData::Load(const engine::AssetReader& reader) {
    auto data = std::make_shared<SlotMachineSlotData>();
    data->icon = reader.String("icon", "");
    data->landingOnFeedback = reader.String("landingOnFeedback", "");
    return data;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<SlotMachineSlotData>("SlotMachineSlotData", &SlotMachineSlotData::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
