#pragma once
// JSON records: a plain struct names its fields once and gets compact JSON out, keys in the order named,
// and lenient JSON in: unknown keys are ignored, missing keys keep the field's default, and a value of the
// wrong type keeps the default with a warning. Enums are written as integers.
//
//     struct CurrentLevelData {
//         int _levelIndex = 0;
//         int _highestLevelIndex = 0;
//         int _shownLevelIndex = 1;
//         VANTOR_RECORD(CurrentLevelData, _levelIndex, _highestLevelIndex, _shownLevelIndex)
//     };
//     engine::ToJsonText(data) == R"({"_levelIndex":0,"_highestLevelIndex":0,"_shownLevelIndex":1})"
//
// Field types: bool, integers, float, double, std::string, enums, std::vector and std::optional of these,
// and other records (written as nested objects). The macro may sit in a private section. Records live at
// namespace scope or inside another class (a class local to a function cannot hold the friend it adds).

#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T, class M> struct RecordField {
    const char* name;
    M T::*member;
};

template <class T>
concept JsonRecord = requires(const T* record) {
    VantorRecordFields(record);
};

// Compact dump that never throws: text that is not valid UTF-8 (a name from outside, say) is written with
// replacement characters instead of failing the whole save.
std::string DumpCompact(const OrderedJson& json);

namespace record_detail {

template <class T> struct IsVector : std::false_type {};
template <class U, class A> struct IsVector<std::vector<U, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};

void WarnIllTyped(std::string_view context, std::string_view field, std::string_view expected,
                  const OrderedJson& found);

template <class V> constexpr const char* Expected() {
    if constexpr (std::is_same_v<V, bool>)
        return "a boolean";
    else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>)
        return "an integer";
    else if constexpr (std::is_floating_point_v<V>)
        return "a number";
    else if constexpr (std::is_same_v<V, std::string>)
        return "a text";
    else if constexpr (IsVector<V>::value)
        return "a list";
    else if constexpr (IsOptional<V>::value)
        return Expected<typename V::value_type>();
    else
        return "an object";
}

// Float fields are written with their shortest exact text (0.1f as 0.1, not 0.10000000149011612).
inline double FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double result = 0;
    std::from_chars(buffer, end, result);
    return result;
}

template <class V> OrderedJson Write(const V& value);
template <class V>
bool Read(const OrderedJson& json, V& out, std::string_view context, const std::string& path);

template <class T> OrderedJson WriteRecord(const T& record) {
    OrderedJson object = OrderedJson::object();
    std::apply([&](const auto&... field) { ((object[field.name] = Write(record.*(field.member))), ...); },
               VantorRecordFields(static_cast<const T*>(nullptr)));
    return object;
}

// `path` is the record's own place inside the document ("" at the top), for warnings.
template <class T>
void ReadRecord(const OrderedJson& object, T& record, std::string_view context, const std::string& path) {
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    auto it = object.find(field.name);
                    if (it == object.end()) return;
                    const std::string fieldPath = path.empty() ? field.name : path + "." + field.name;
                    using M = std::remove_cvref_t<decltype(record.*(field.member))>;
                    M value = record.*(field.member);
                    if (Read(*it, value, context, fieldPath))
                        record.*(field.member) = std::move(value);
                    else
                        WarnIllTyped(context, fieldPath, Expected<M>(), *it);
                }(),
                ...);
        },
        VantorRecordFields(static_cast<const T*>(nullptr)));
}

template <class V> OrderedJson Write(const V& value) {
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string> || std::is_same_v<V, double>) {
        return OrderedJson(value);
    } else if constexpr (std::is_enum_v<V>) {
        return OrderedJson(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_integral_v<V>) {
        return OrderedJson(value);
    } else if constexpr (std::is_same_v<V, float>) {
        return OrderedJson(FloatForJson(value));
    } else if constexpr (IsVector<V>::value) {
        OrderedJson array = OrderedJson::array();
        for (const auto& item : value)
            array.push_back(Write(item));
        return array;
    } else if constexpr (IsOptional<V>::value) {
        return value ? Write(*value) : OrderedJson(nullptr);
    } else {
        static_assert(JsonRecord<V>, "field type not supported by JSON records");
        return WriteRecord(value);
    }
}

template <class I> bool ReadInteger(const OrderedJson& json, I& out) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (!std::in_range<I>(value)) return false;
        out = static_cast<I>(value);
        return true;
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (!std::in_range<I>(value)) return false;
        out = static_cast<I>(value);
        return true;
    }
    if (json.is_number_float()) {
        // Some writers put 3.0 for 3; take it when it is a whole number in range.
        const double value = json.get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value) return false;
        // Both ends exact in a double: min is 0 or -2^digits, and the bound above is 2^digits.
        if (value < static_cast<double>(std::numeric_limits<I>::min()) ||
            value >= std::ldexp(1.0, std::numeric_limits<I>::digits))
            return false;
        out = static_cast<I>(value);
        return true;
    }
    return false;
}

template <class V>
bool Read(const OrderedJson& json, V& out, std::string_view context, const std::string& path) {
    if constexpr (std::is_same_v<V, bool>) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> raw{};
        if (!ReadInteger(json, raw)) return false;
        out = static_cast<V>(raw);
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        return ReadInteger(json, out);
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!json.is_number()) return false;
        const double value = json.get<double>();
        if (std::is_same_v<V, float> && std::isfinite(value) &&
            std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
            return false;
        out = static_cast<V>(value);
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!json.is_string()) return false;
        out = json.get<std::string>();
        return true;
    } else if constexpr (IsVector<V>::value) {
        if (!json.is_array()) return false;
        V items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename V::value_type item{};
            if (!Read(json[i], item, context, path + "[" + std::to_string(i) + "]")) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (IsOptional<V>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename V::value_type value = out.value_or(typename V::value_type{});
        if (!Read(json, value, context, path)) return false;
        out = std::move(value);
        return true;
    } else {
        static_assert(JsonRecord<V>, "field type not supported by JSON records");
        if (!json.is_object()) return false;
        ReadRecord(json, out, context, path);
        return true;
    }
}

} // namespace record_detail

template <JsonRecord T> OrderedJson ToJson(const T& record) {
    return record_detail::WriteRecord(record);
}

// Compact text: no whitespace, keys in declared order.
template <JsonRecord T> std::string ToJsonText(const T& record) {
    return DumpCompact(ToJson(record));
}

// Lenient read into an existing record; `context` (usually the file) prefixes the warnings.
template <JsonRecord T> void ReadJson(const OrderedJson& object, T& record, std::string_view context) {
    if (!object.is_object()) {
        record_detail::WarnIllTyped(context, "(record)", "an object", object);
        return;
    }
    record_detail::ReadRecord(object, record, context, "");
}

template <JsonRecord T> T FromJson(const OrderedJson& object, std::string_view context) {
    T record{};
    ReadJson(object, record, context);
    return record;
}

// None when the text is not JSON (or past the bounds of ParseJson) or not an object; the caller decides
// what that means.
template <JsonRecord T> std::optional<T> ParseRecord(std::string_view text, std::string_view context) {
    std::string error;
    const std::optional<OrderedJson> json = ParseJson(text, error);
    if (!json || !json->is_object()) return std::nullopt;
    return FromJson<T>(*json, context);
}

} // namespace engine

// -- the field-list macro ------------------------------------------------------------------------------
#define VANTOR_RECORD_PARENS ()
// Each level rescans four times: 64 rescans, so up to 64 fields a record.
#define VANTOR_RECORD_EXPAND(...)                                                                            \
    VANTOR_RECORD_EXPAND3(VANTOR_RECORD_EXPAND3(VANTOR_RECORD_EXPAND3(VANTOR_RECORD_EXPAND3(__VA_ARGS__))))
#define VANTOR_RECORD_EXPAND3(...)                                                                           \
    VANTOR_RECORD_EXPAND2(VANTOR_RECORD_EXPAND2(VANTOR_RECORD_EXPAND2(VANTOR_RECORD_EXPAND2(__VA_ARGS__))))
#define VANTOR_RECORD_EXPAND2(...)                                                                           \
    VANTOR_RECORD_EXPAND1(VANTOR_RECORD_EXPAND1(VANTOR_RECORD_EXPAND1(VANTOR_RECORD_EXPAND1(__VA_ARGS__))))
#define VANTOR_RECORD_EXPAND1(...) __VA_ARGS__
#define VANTOR_RECORD_FIELDS(Type, ...)                                                                      \
    __VA_OPT__(VANTOR_RECORD_EXPAND(VANTOR_RECORD_FIELDS_STEP(Type, __VA_ARGS__)))
#define VANTOR_RECORD_FIELDS_STEP(Type, name, ...)                                                           \
    ::engine::RecordField<Type, decltype(Type::name)>{#name, &Type::name} __VA_OPT__(                        \
        , VANTOR_RECORD_FIELDS_AGAIN VANTOR_RECORD_PARENS(Type, __VA_ARGS__))
#define VANTOR_RECORD_FIELDS_AGAIN() VANTOR_RECORD_FIELDS_STEP

// Declares the record's fields, in the order they are written. A hidden friend, so private fields work
// and the declaration changes no access level.
#define VANTOR_RECORD(Type, ...)                                                                             \
    friend auto VantorRecordFields(const Type*) {                                                            \
        return std::make_tuple(VANTOR_RECORD_FIELDS(Type, __VA_ARGS__));                                     \
    }
