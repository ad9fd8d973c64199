#pragma once
// Shows the countdown's time left as minutes and seconds ("2:05"); a time below zero reads "0:00".

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"

#include <string>

namespace Zanto {

class TimerDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Label> textComponent;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateTimerDisplay(float newTime);
    void TimerEnded();

    static std::string Format(float seconds);

private:
    int m_update = 0;
    int m_ended = 0;
};

} // namespace Zanto
