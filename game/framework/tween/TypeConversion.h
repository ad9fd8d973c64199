#pragma once
// Type-safe casts for the generic animations: the value comes back as the asked type only when it is that
// type already; anything else is an invalid cast, raised at the call.

#include "engine/render/Color.h"

#include <glm/vec3.hpp>
#include <type_traits>
#include <typeinfo>

namespace Zanto {

class TypeConversion {
public:
    TypeConversion() = delete;

    template <class T> static engine::Color Color(const T& value) { return As<engine::Color>(value); }
    template <class T> static float Float(const T& value) { return As<float>(value); }
    template <class T> static int Int(const T& value) { return As<int>(value); }
    template <class T> static glm::vec3 Vector3(const T& value) { return As<glm::vec3>(value); }

private:
    template <class To, class T> static To As(const T& value) {
        if constexpr (std::is_same_v<T, To>) {
            return value;
        } else {
            (void)value;
            throw std::bad_cast();
        }
    }
};

} // namespace Zanto
