/*
 * Holds the map from template name to window class that WindowSettings searches.
 */
#include "game/framework/windows/WindowTemplateRegistry.h"

#include <map>

namespace Zanto {
namespace {
// Function-local, so registrations from other files' static initialisers find it built.
std::map<std::string, WindowType, std::less<>>& Types() {
    static std::map<std::string, WindowType, std::less<>> types;
    return types;
}
} // namespace

void WindowTemplateRegistry::RecordType(const std::string& name, WindowType type) {
    // Registering a name again replaces its class.
    Types().insert_or_assign(name, std::move(type));
}

// The pointer refers into the map: adding other names leaves it valid, forgetting this name does
// not.
const WindowType* WindowTemplateRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

void WindowTemplateRegistry::Forget(std::string_view name) {
    auto it = Types().find(name);
    if (it != Types().end()) Types().erase(it);
}

} // namespace Zanto
