#include "game/level/onboarding/WindowOnboarding.h"

#include "game/framework/windows/WindowCreator.h"
#include "game/framework/windows/WindowTemplateRegistry.h"

namespace Zanto::Vantor::Onboardings {

void WindowOnboarding::CheckFields(const engine::AssetReader& entry) {
    const std::string name = entry.TemplateRef("windowTemplate");
    if (!WindowTemplateRegistry::Find(name))
        entry.Fail("windowTemplate", "'" + name + "' is not a registered window template");
}

void WindowOnboarding::ReadDesignerFields(const engine::AssetReader& entry, int, int) {
    windowTemplate = entry.TemplateRef("windowTemplate");
}

void WindowOnboarding::Setup() {
    WindowCreator* creator = WindowCreator::Instance.Get();
    if (!creator) return;
    Window& window = creator->CreateWindow<Window>(windowTemplate);
    // The tutorial completes inside the window's Closed, so the next one starts before the window gives
    // its input lock back.
    window.Closed.Subscribe([self = engine::Ref<WindowOnboarding>(this)] {
        if (WindowOnboarding* o = self.Get()) o->WasCompleted();
    });
}

} // namespace Zanto::Vantor::Onboardings
