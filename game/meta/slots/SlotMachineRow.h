#pragma once
// One reel: a vertical strip of symbols that runs full passes and glides onto its drawn symbol. The strip
// holds the N symbols and then the first three again (slot k shows symbol k mod N), so a jump from the
// end back to the start shows the same three symbols.

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/meta/slots/SlotMachineConfig.h"
#include "game/meta/slots/SlotMachineSlot.h"

#include <string>
#include <vector>

namespace Zanto::Pelko {

struct StripGeometry {
    float layoutHeight = 0, layoutSpacing = 0, halfSlotSize = 0, minY = 0, maxY = 0;

    // For `slots` slots of height 2h stacked with spacing s and no margins.
    static StripGeometry For(int slots, float halfSlotSize, float spacing);
    // The strip position that centres slot k.
    float TargetFor(int k) const {
        return minY + static_cast<float>(k - 1) * (layoutSpacing + 2 * halfSlotSize);
    }
};

class SlotMachineRow : public engine::Behaviour {
public:
    int numberOfSpins = 5;
    float spinDuration = 1.0f;
    float landingSpeed = 10.0f;

    engine::Ref<engine::Transform> rowTransform;
    std::string slotTemplate;
    float slotHeight = 100.0f;
    float spacing = 10.0f;
    int id = 0;
    std::vector<engine::Ref<SlotMachineSlot>> slots;
    StripGeometry geometry;
    SlotDataPtr WantedData;
    engine::Ref<SlotMachineSlot> targetSlot;
    float targetY = 0.0f;

    void SpawnSlot(const SlotDataPtr& data);
    // Lays the slots out top-down from the strip's centre and reads the geometry.
    void GetPositionValues();
    void FixPosition();
    void WantedSlotData(const SlotDataPtr& data);
    void Spin();

private:
    engine::Routine SpinRoutine();
    void SetStripY(float y);
};

} // namespace Zanto::Pelko
