#pragma once
// A button behaviour that forwards the click of the button on its own object to Execute. An object
// without a button wakes without a listener and never executes.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Zanto::Vantor {

class ActionButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    void Awake() override;
    void Start() override {}
    void OnDestroy() override;
    virtual void Execute() {}

private:
    int m_clickListener = 0;
};

} // namespace Zanto::Vantor
