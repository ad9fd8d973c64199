#pragma once
// Marks a canvas that may hold windows. The window builder places new windows under the first active root
// of the requested kind.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <string>

namespace Zanto {

// There is deliberately no value 0: a root whose kind was never set matches no request.
enum class UiRootType { World = 1, Local = 2 };

// "World", "Local", or the number for a value outside the enumeration.
std::string ToString(UiRootType type);

class UiRoot : public engine::Behaviour {
public:
    // Designer-set.
    UiRootType RootType{};
    engine::Ref<engine::Transform> OverrideWindowsParent;

    // OverrideWindowsParent when it is set, otherwise this root's own transform.
    engine::Transform& WindowsParent() const;
};

} // namespace Zanto
