#pragma once
// One symbol on a reel's strip.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/meta/slots/SlotMachineConfig.h"

namespace Zanto::Pelko {

class SlotMachineSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Image> centerElement;
    SlotDataPtr currentData;

    void Setup(const SlotDataPtr& data, int rowId);
};

} // namespace Zanto::Pelko
