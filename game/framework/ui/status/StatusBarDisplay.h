#pragma once
// The phone-style status bar: the battery level as a fill and the local time as "HH:MM", each shown only
// when switched on.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <string>

namespace Zanto {

class StatusBarDisplay : public SceneSingleton<StatusBarDisplay> {
public:
    // Designer-set.
    bool showBattery = false;
    engine::Ref<engine::GameObject> batteryParent;
    engine::Ref<engine::Image> batteryFillImage;
    bool showTime = false;
    engine::Ref<engine::GameObject> timeParent;
    engine::Ref<engine::Label> timeText;

    void Start() override;
    void Update() override;

    // "09:05" for five past nine.
    static std::string ClockText(int hour, int minute);
};

} // namespace Zanto
