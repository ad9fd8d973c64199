#pragma once
// Enumerations that list their members. C++ cannot enumerate an enum's members, so each enum that needs
// it specialises EnumValues next to its declaration:
//
//     template <> struct EnumValues<Currency> {
//         static constexpr std::array values{Currency::Coins, Currency::Lives, ...};   // ascending
//         static constexpr std::array<std::string_view, 2> names{"Coins", "Lives", ...}; // optional
//     };

#include "engine/random/Random.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zanto {

template <class E> struct EnumValues;

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires {
    EnumValues<E>::values;
    EnumValues<E>::values.size();
};

template <class E>
concept NamedEnum = ListedEnum<E> && requires {
    EnumValues<E>::names;
    requires EnumValues<E>::names.size() == EnumValues<E>::values.size();
};

class EnumUtils {
public:
    EnumUtils() = delete;

    // One declared member, drawn uniformly with the shared generator.
    template <ListedEnum T> static T RandomEnumValue() {
        constexpr auto& values = EnumValues<T>::values;
        static_assert(values.size() > 0, "an enum with no members has nothing to draw");
        return values[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
    }

    template <ListedEnum T> static bool IsDefined(T value) {
        for (T v : EnumValues<T>::values)
            if (v == value) return true;
        return false;
    }

    // The member's name; a value that is no member (a combination of flags, say) is written as its number.
    template <NamedEnum T> static std::string Name(T value) {
        const auto& values = EnumValues<T>::values;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] == value) return std::string(EnumValues<T>::names[i]);
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<T>>(value)));
    }

    template <NamedEnum T> static std::optional<T> Parse(std::string_view name) {
        const auto& names = EnumValues<T>::names;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return EnumValues<T>::values[i];
        return std::nullopt;
    }
};

} // namespace Zanto
