// Window templates of the framework itself. Windows of the level and the meta layer register theirs beside
// their own scenes' templates, through WindowTemplateRegistry so WindowSettings can pick them by class.

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/windows/Window.h"
#include "game/framework/windows/WindowTemplateRegistry.h"

namespace Zanto {
namespace {

// A full-screen plain window: a bare panel for screens that need no behaviour of their own.
const WindowTemplateRegistration<Window> kPlainWindow("Window", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<Window>();
});

} // namespace
} // namespace Zanto
