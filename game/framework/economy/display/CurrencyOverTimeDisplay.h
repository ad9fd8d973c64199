#pragma once
// A countdown to the next timed grant of a currency, optionally wrapped in a sentence
// ("You will get {0} in {1}": the grant's amount and the countdown).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "game/framework/economy/CurrencyOverTimeController.h"
#include "game/framework/economy/CurrencyOverTimeSettings.h"

#include <chrono>
#include <memory>
#include <string>

namespace Zanto::Economy {

class CurrencyOverTimeDisplay : public engine::Behaviour {
public:
    std::shared_ptr<const CurrencyOverTimeSettings> TargetSettings;
    bool HasTextFormat = false;
    std::string textWrapper = "You will get {0} in {1}";
    engine::Ref<engine::Label> displayText;
    engine::Ref<CurrencyOverTimeController> ListeningController;

    void OnValidate() override;
    void Start() override;
    void Update() override;

    // Finds the controller that runs TargetSettings.
    void Setup();

    // "2d 03h", "5h 07min", "60min 00s", "4min 09s", "42s": the first rule that fits, whole units cut,
    // never rounded. A span below zero reads as none.
    static std::string ToTimerString(std::chrono::duration<double> span, bool ignoreSeconds);

private:
    bool m_reportedWrapper = false;
};

} // namespace Zanto::Economy
