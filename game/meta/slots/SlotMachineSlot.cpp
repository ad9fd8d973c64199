/*
 * Stores a slot's symbol and shows its icon, keeping the present sprite when there is no icon
 * name.
 */
#include "game/meta/slots/SlotMachineSlot.h"

#include "engine/render/Sprites.h"

namespace Zanto::Pelko {

void SlotMachineSlot::Setup(const SlotDataPtr& data, int) {
    currentData = data;
    if (engine::Image* image = centerElement.Get(); image && data && !data->icon.empty())
        image->SetSprite(engine::Sprites::Get("icon/" + data->icon));
}

} // namespace Zanto::Pelko
