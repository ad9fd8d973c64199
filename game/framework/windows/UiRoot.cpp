/*
 * Turns a root kind into text for messages and picks the transform that new windows go under; an
 * unset kind reads "0".
 */
#include "game/framework/windows/UiRoot.h"

namespace Zanto {

std::string ToString(UiRootType type) {
    switch (type) {
    case UiRootType::World:
        return "World";
    case UiRootType::Local:
        return "Local";
    }
    return std::to_string(static_cast<int>(type));
}

engine::Transform& UiRoot::WindowsParent() const {
    if (engine::Transform* parent = OverrideWindowsParent.Get()) return *parent;
    return GetTransform();
}

} // namespace Zanto
