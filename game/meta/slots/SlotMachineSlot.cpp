/*
 * Stores a symbol in its slot and shows its icon; the stored pointer is what SlotMachineRow
 * searches for.
 */
#include "game/meta/slots/SlotMachineSlot.h"

#include "engine/text/Icons.h"

namespace Zanto::Pelko {

void SlotMachineSlot::Setup(const SlotDataPtr& data, int) {
    currentData = data;
    if (engine::Image* image = centerElement.Get(); image && data && !data->icon.empty())
        image->SetSprite(engine::Icons::MakeSprite(data->icon));
}

} // namespace Zanto::Pelko
