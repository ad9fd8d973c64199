#include "game/framework/tween/Easing.h"

#include "engine/tween/Easing.h"

#include <array>

namespace Zanto {
namespace {

// Filled once, on first use, in the order of Easing::Type.
const std::array<Easing::EasingMethod, Easing::kCount>& Methods() {
    static const std::array<Easing::EasingMethod, Easing::kCount> methods = [] {
        std::array<Easing::EasingMethod, Easing::kCount> table{};
        for (int i = 0; i < Easing::kCount; ++i)
            table[i] = engine::Easing::Get(static_cast<engine::Ease>(i));
        return table;
    }();
    return methods;
}

} // namespace

Easing::EasingMethod Easing::GetEasing(Type type) {
    const int index = static_cast<int>(type);
    // Only the twenty values are ever passed; anything else reads as the straight line rather than past
    // the end of the table.
    if (index < 0 || index >= kCount) return Methods()[0];
    return Methods()[index];
}

} // namespace Zanto
