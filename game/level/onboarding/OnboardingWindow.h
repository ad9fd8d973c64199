#pragma once
// What every tutorial window does: it locks the board while it is open and can be dismissed only after
// the tuning asset's onboardingButtonDelay, when its button turns to its Active face.

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "game/framework/windows/Window.h"

namespace Zanto::Vantor::Onboardings {

class OnboardingWindow : public Window {
public:
    engine::Ref<MultipleImageButton> button;

    bool IsPopup() const override { return true; }
    void Show() override;
    // Gives the input lock back once, at the close that really closes.
    void Close() override;

private:
    engine::Task<> ShowSequence();

    bool m_holdsInputLock = false;
};

} // namespace Zanto::Vantor::Onboardings
