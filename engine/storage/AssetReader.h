#pragma once
// engine::AssetReader: the checked field reader asset loaders use. Every read checks presence and type and
// throws ConfigError naming the file and the field's full place in it ("gameLevels[2].address"). The
// overloads taking a default are for optional fields: missing (or null) gives the default, a value of the
// wrong type is still an error.
//
// References to other assets are paths under the assets folder ("GameModes/MainLevels.json"; ".json" may
// be left off). References to object templates are template names, read as plain texts here.
//
// The reader notes which fields a loader reads; Assets warns about the fields no one read, which is how a
// misspelt field name shows up.

#include "engine/storage/Asset.h"
#include "engine/storage/ConfigError.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/LazyAsset.h"

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

enum class Ease : int;
enum class PathType;

class AssetReader {
public:
    // `value` must outlive the reader and every reader made from it.
    AssetReader(std::string file, const OrderedJson& value);

    const std::string& File() const { return m_file; }
    // This value's place in the file ("" for the whole file).
    const std::string& Place() const { return m_place; }
    // File stem: the name the loaded asset will have.
    std::string AssetName() const;
    // The raw value, for shapes the typed readers do not cover; its fields count as read.
    const OrderedJson& Json() const;

    bool Has(std::string_view field) const;

    int Int(std::string_view field) const;
    int Int(std::string_view field, int defaultValue) const;
    float Float(std::string_view field) const;
    float Float(std::string_view field, float defaultValue) const;
    // The same for designer numbers that only mean something within [min, max] (a count below 0, a
    // stack limit of 1): a value outside fails naming the field and the range. The default is not checked.
    struct IntRange {
        int min;
        int max;
    };
    struct FloatRange {
        float min;
        float max;
    };
    int Int(std::string_view field, IntRange range) const;
    int Int(std::string_view field, int defaultValue, IntRange range) const;
    float Float(std::string_view field, float defaultValue, FloatRange range) const;
    bool Bool(std::string_view field) const;
    bool Bool(std::string_view field, bool defaultValue) const;
    std::string String(std::string_view field) const;
    std::string String(std::string_view field, std::string_view defaultValue) const;
    // An integer in [0, count) cast to the enum (enums are written as integers).
    template <class E> E Enum(std::string_view field, int count) const {
        return static_cast<E>(CheckedIndex(field, Int(field), count));
    }
    template <class E> E Enum(std::string_view field, int count, E defaultValue) const {
        return Has(field) ? Enum<E>(field, count) : defaultValue;
    }

    // Easing curves and path types by name, spelt as their enums are ("QuadraticOut", "CatmullRom"); any
    // letter case is accepted. Only the twenty shared curves (Linear .. BounceInOut) are designer names.
    engine::Ease NamedEase(std::string_view field) const;
    engine::Ease NamedEase(std::string_view field, engine::Ease defaultValue) const;
    engine::PathType NamedPathType(std::string_view field) const;
    engine::PathType NamedPathType(std::string_view field, engine::PathType defaultValue) const;

    AssetReader Object(std::string_view field) const;
    std::optional<AssetReader> OptionalObject(std::string_view field) const;
    // The elements as readers of their own ("field[i]").
    std::vector<AssetReader> Array(std::string_view field) const;
    // Missing or null reads as an empty list.
    std::vector<AssetReader> OptionalArray(std::string_view field) const;

    // A template name: a non-empty text.
    std::string TemplateRef(std::string_view field) const;

    // Loads the asset at the path the field holds. Errors inside it are reported against this file and
    // field, with the referenced asset's own error appended.
    template <class T> std::shared_ptr<const T> AssetRef(std::string_view field) const {
        return Typed<T>(field, LoadRef(field));
    }
    // Missing, null or "" gives nullptr.
    template <class T> std::shared_ptr<const T> OptionalAssetRef(std::string_view field) const {
        auto any = LoadOptionalRef(field);
        return any ? Typed<T>(field, std::move(any)) : nullptr;
    }

    // This reader's own value, for array elements.
    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    template <class T> std::shared_ptr<const T> AsAssetRef() const { return Typed<T>({}, LoadSelfRef()); }
    // The same reference, loaded by its first use (see LazyAsset.h): here only the path is checked, as a
    // path inside the assets folder to a file that exists.
    template <class T> LazyAsset<T> AsLazyAssetRef() const {
        return LazyAsset<T>(m_file, m_place, LazyPath());
    }

    // How a reference that fails is reported, here and by LazyAsset: against the referring file and place,
    // with the referenced asset's own error appended; and what a reference to the wrong kind says.
    static ConfigError ReferenceError(const std::string& file, const std::string& place,
                                      const std::string& path, const ConfigError& cause);
    static std::string WrongKindMessage(const Asset& asset, const std::type_info& wanted);

    // For a loader's own checks: throws ConfigError naming this file and the field.
    [[noreturn]] void Fail(std::string_view field, std::string_view message) const;
    // ... or this value itself.
    [[noreturn]] void Fail(std::string_view message) const;

    // Places read so far (shared by every reader of the file); used for the unread-field warning.
    struct Usage {
        std::set<std::string> read;
        std::set<std::string> raw;
    };
    const std::shared_ptr<Usage>& Used() const { return m_used; }

private:
    AssetReader(const AssetReader& parent, const OrderedJson& value, std::string place);

    std::string PlaceOf(std::string_view field) const;
    const OrderedJson& Self() const;
    [[noreturn]] void FailType(std::string_view field, std::string_view expected,
                               const OrderedJson& found) const;
    const OrderedJson* Find(std::string_view field) const;
    const OrderedJson& Member(std::string_view field) const;
    int CheckedIndex(std::string_view field, int value, int count) const;
    // The index of the field's text in `names`; `what` names the kind of value in the error.
    std::size_t NameIndex(std::string_view field, std::string_view what,
                          std::span<const std::string_view> names) const;

    std::shared_ptr<const Asset> LoadRef(std::string_view field) const;
    std::shared_ptr<const Asset> LoadOptionalRef(std::string_view field) const;
    const std::string& SelfRefPath() const;
    std::shared_ptr<const Asset> LoadSelfRef() const;
    std::string LazyPath() const;
    std::shared_ptr<const Asset> LoadPath(const std::string& place, const std::string& path) const;
    [[noreturn]] void FailWrongKind(std::string_view field, const Asset& asset,
                                    const std::type_info& wanted) const;

    template <class T>
    std::shared_ptr<const T> Typed(std::string_view field, std::shared_ptr<const Asset> any) const {
        static_assert(std::is_base_of_v<Asset, T>, "assets derive from engine::Asset");
        auto typed = std::dynamic_pointer_cast<const T>(any);
        if (!typed) FailWrongKind(field, *any, typeid(T));
        return typed;
    }

    std::string m_file;
    const OrderedJson* m_value;
    std::string m_place;
    std::shared_ptr<Usage> m_used;
};

} // namespace engine
