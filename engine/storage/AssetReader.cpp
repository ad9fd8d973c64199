/*
 * Reads typed values out of one JSON value of an asset file and reports a mismatch as a
 * ConfigError with the file, the place and what was found. Field getters go through Find, which
 * records the field as read, and mostly through Member, which refuses a missing one. Readers for
 * nested objects and list items extend the place and share their parent's usage record, so the
 * root sees what its children read. References are loaded through Assets, and a ConfigError from
 * there is wrapped with the place that named the asset. Readers point into the JSON without owning
 * it, so it must outlive them.
 */
#include "engine/storage/AssetReader.h"

#include "engine/storage/Assets.h"
#include "engine/storage/ConfigError.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

std::string Describe(const OrderedJson& value) {
    std::string text = DumpCompact(value);
    // Keeps a message to one short line: 41 characters or more become 37 and three dots.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(value.type_name()) + " " + text;
}

bool ToFloat(const OrderedJson& value, float& out) {
    if (!value.is_number()) return false;
    const double raw = value.get<double>();
    // Checked as a double before the cast, since converting a value outside float's range is
    // undefined: 1e39 is refused. On failure `out` is left alone.
    if (!std::isfinite(raw) || std::fabs(raw) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(raw);
    return true;
}

// In enum order, so a name's index is its value.
constexpr std::array<std::string_view, 20> kEaseNames{
    "Linear",    "QuadraticIn", "QuadraticOut", "QuadraticInOut", "CubicIn",
    "CubicOut",  "CubicInOut",  "QuaternaryIn", "QuaternaryOut",  "QuaternaryInOut",
    "ExpoIn",    "ExpoOut",     "ExpoInOut",    "SineIn",         "SineOut",
    "SineInOut", "ElasticOut",  "BounceIn",     "BounceOut",      "BounceInOut"};
// Ties BounceInOut (19) to the last of the 20 names, so adding an ease before it without a name
// stops the build. It compares the count, not the order.
static_assert(static_cast<int>(Ease::BounceInOut) + 1 == static_cast<int>(kEaseNames.size()));
constexpr std::array<std::string_view, 3> kPathTypeNames{"Linear", "CatmullRom", "CubicBezier"};
// The same tie for path types: CubicBezier must be 2.
static_assert(static_cast<int>(PathType::CubicBezier) + 1 == static_cast<int>(kPathTypeNames.size()));

// At most 7 significant digits and no trailing zeros, as every number in a message.
std::string FormatNumber(float value) {
    char buffer[32];
    // Seven digits hide the float's rounding: 0.1f is 0.100000001... as a double, but prints as
    // 0.1.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // tolower is undefined for negative values other than EOF, which a plain char may hold,
        // hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

// The root reader: its place is empty and it starts a new usage record.
AssetReader::AssetReader(std::string file, const OrderedJson& value)
    : m_file(std::move(file)), m_value(&value), m_used(std::make_shared<Usage>()) {}

// A nested reader: it copies the pointer to the parent's record, not the record itself.
AssetReader::AssetReader(const AssetReader& parent, const OrderedJson& value, std::string place)
    : m_file(parent.m_file), m_value(&value), m_place(std::move(place)), m_used(parent.m_used) {}

std::string AssetReader::AssetName() const {
    return std::filesystem::path(m_file).stem().string();
}

// Once the raw value is handed out, the reader cannot tell which fields the caller looks at, so
// the place goes into `raw` instead of `read`.
const OrderedJson& AssetReader::Json() const {
    m_used->raw.insert(m_place);
    return *m_value;
}

// Field "speed" at place "waves[2]" gives "waves[2].speed", and at the root just "speed". An empty
// field means the reader's own place.
std::string AssetReader::PlaceOf(std::string_view field) const {
    if (field.empty()) return m_place;
    return m_place.empty() ? std::string(field) : m_place + "." + std::string(field);
}

// Always throws. The getters rely on this and carry on below a failed check without returning.
void AssetReader::Fail(std::string_view field, std::string_view message) const {
    throw ConfigError(m_file, PlaceOf(field), std::string(message));
}

void AssetReader::Fail(std::string_view message) const {
    throw ConfigError(m_file, m_place, std::string(message));
}

void AssetReader::FailType(std::string_view field, std::string_view expected,
                           const OrderedJson& found) const {
    Fail(field, "expected " + std::string(expected) + ", found " + Describe(found));
}

const OrderedJson& AssetReader::Self() const {
    // The empty field name makes the message point at this value itself.
    if (!m_value->is_object()) FailType({}, "an object", *m_value);
    return *m_value;
}

const OrderedJson* AssetReader::Find(std::string_view field) const {
    const OrderedJson& object = Self();
    auto it = object.find(std::string(field));
    if (it == object.end()) return nullptr;
    // Recorded under the full place, so equal field names in different objects stay apart. A field
    // that is absent is not recorded, while one holding null is.
    m_used->read.insert(PlaceOf(field));
    return &*it;
}

const OrderedJson& AssetReader::Member(std::string_view field) const {
    const OrderedJson* value = Find(field);
    if (value == nullptr) Fail(field, "missing field");
    return *value;
}

// An explicit null counts as absent, so getters with a default fall back to it; the required
// getters refuse null as a wrong type.
bool AssetReader::Has(std::string_view field) const {
    const OrderedJson* value = Find(field);
    return value != nullptr && !value->is_null();
}

int AssetReader::Int(std::string_view field) const {
    const OrderedJson& value = Member(field);
    int out = 0;
    if (!record_detail::ReadInteger(value, out)) FailType(field, "an integer", value);
    return out;
}

int AssetReader::Int(std::string_view field, int defaultValue) const {
    // The default covers only an absent or null field. A value of the wrong type still throws.
    return Has(field) ? Int(field) : defaultValue;
}

float AssetReader::Float(std::string_view field) const {
    const OrderedJson& value = Member(field);
    float out = 0;
    if (!ToFloat(value, out)) FailType(field, "a number", value);
    return out;
}

float AssetReader::Float(std::string_view field, float defaultValue) const {
    return Has(field) ? Float(field) : defaultValue;
}

// Both ends of the range are allowed.
int AssetReader::Int(std::string_view field, IntRange range) const {
    const int value = Int(field);
    if (value < range.min || value > range.max)
        Fail(field, "expected a whole number from " + std::to_string(range.min) + " to " +
                        std::to_string(range.max) + ", found " + std::to_string(value));
    return value;
}

int AssetReader::Int(std::string_view field, int defaultValue, IntRange range) const {
    // The default is returned without a range check, so it may lie outside the range, for instance
    // to mean "not given".
    return Has(field) ? Int(field, range) : defaultValue;
}

float AssetReader::Float(std::string_view field, float defaultValue, FloatRange range) const {
    if (!Has(field)) return defaultValue;
    const float value = Float(field);
    // Written as a negated "inside" test because comparisons with NaN are false: a NaN bound
    // refuses the value instead of letting it through.
    if (!(value >= range.min && value <= range.max))
        Fail(field, "expected a number from " + FormatNumber(range.min) + " to " + FormatNumber(range.max) +
                        ", found " + FormatNumber(value));
    return value;
}

bool AssetReader::Bool(std::string_view field) const {
    const OrderedJson& value = Member(field);
    if (!value.is_boolean()) FailType(field, "true or false", value);
    return value.get<bool>();
}

bool AssetReader::Bool(std::string_view field, bool defaultValue) const {
    return Has(field) ? Bool(field) : defaultValue;
}

std::string AssetReader::String(std::string_view field) const {
    const OrderedJson& value = Member(field);
    if (!value.is_string()) FailType(field, "a text", value);
    return value.get<std::string>();
}

std::string AssetReader::String(std::string_view field, std::string_view defaultValue) const {
    return Has(field) ? String(field) : std::string(defaultValue);
}

// Checks a value the caller already has; `field` only places the message. A count of 3 accepts 0,
// 1 and 2, and a count of 0 accepts nothing.
int AssetReader::CheckedIndex(std::string_view field, int value, int count) const {
    if (value < 0 || value >= count)
        Fail(field,
             "expected a value from 0 to " + std::to_string(count - 1) + ", found " + std::to_string(value));
    return value;
}

// Gives the position of the matching name, ignoring case, which the callers cast to their enum.
// Both an unknown name and a value that is not a text end in the error that lists the choices.
std::size_t AssetReader::NameIndex(std::string_view field, std::string_view what,
                                   std::span<const std::string_view> names) const {
    const OrderedJson& value = Member(field);
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (SameIgnoringCase(text, names[i])) return i;
    }
    std::string list;
    // Joins the names for the message: the three path types read "Linear, CatmullRom or
    // CubicBezier".
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
    // No return is needed after this, since FailType throws.
    FailType(field, std::string(what) + " (" + list + ")", value);
}

Ease AssetReader::NamedEase(std::string_view field) const {
    // Holds only while kEaseNames stays in the order of the enum.
    return static_cast<Ease>(NameIndex(field, "an ease", kEaseNames));
}

Ease AssetReader::NamedEase(std::string_view field, Ease defaultValue) const {
    return Has(field) ? NamedEase(field) : defaultValue;
}

PathType AssetReader::NamedPathType(std::string_view field) const {
    return static_cast<PathType>(NameIndex(field, "a path type", kPathTypeNames));
}

PathType AssetReader::NamedPathType(std::string_view field, PathType defaultValue) const {
    return Has(field) ? NamedPathType(field) : defaultValue;
}

AssetReader AssetReader::Object(std::string_view field) const {
    const OrderedJson& value = Member(field);
    if (!value.is_object()) FailType(field, "an object", value);
    // The child points at the nested value and reports with its full place.
    return AssetReader(*this, value, PlaceOf(field));
}

std::optional<AssetReader> AssetReader::OptionalObject(std::string_view field) const {
    if (!Has(field)) return std::nullopt;
    return Object(field);
}

// Gives one reader per item without checking the items' types; that happens when each is read.
// Item 0 of "waves" gets the place "waves[0]".
std::vector<AssetReader> AssetReader::Array(std::string_view field) const {
    const OrderedJson& value = Member(field);
    if (!value.is_array()) FailType(field, "a list", value);
    std::vector<AssetReader> items;
    items.reserve(value.size());
    const std::string place = PlaceOf(field);
    for (std::size_t i = 0; i < value.size(); ++i)
        items.push_back(AssetReader(*this, value[i], place + "[" + std::to_string(i) + "]"));
    return items;
}

// An absent or null field gives an empty list, the same result as a list with no items.
std::vector<AssetReader> AssetReader::OptionalArray(std::string_view field) const {
    if (!Has(field)) return {};
    return Array(field);
}

// Refuses an empty name but does not check that such a template exists.
std::string AssetReader::TemplateRef(std::string_view field) const {
    std::string name = String(field);
    if (name.empty()) Fail(field, "empty template name");
    return name;
}

// The As getters read this reader's own value, such as a plain number in a list, and record
// nothing as read.
int AssetReader::AsInt() const {
    int out = 0;
    if (!record_detail::ReadInteger(*m_value, out)) FailType({}, "an integer", *m_value);
    return out;
}

float AssetReader::AsFloat() const {
    float out = 0;
    if (!ToFloat(*m_value, out)) FailType({}, "a number", *m_value);
    return out;
}

bool AssetReader::AsBool() const {
    if (!m_value->is_boolean()) FailType({}, "true or false", *m_value);
    return m_value->get<bool>();
}

std::string AssetReader::AsString() const {
    if (!m_value->is_string()) FailType({}, "a text", *m_value);
    return m_value->get<std::string>();
}

// Takes the place as an argument because the reference may be a field of this reader or its own
// value. Only a ConfigError is wrapped; other exceptions pass through unchanged.
std::shared_ptr<const Asset> AssetReader::LoadPath(const std::string& place, const std::string& path) const {
    try {
        return Assets::LoadAny(path);
    } catch (const ConfigError& error) {
        throw ReferenceError(m_file, place, path, error);
    }
}

std::shared_ptr<const Asset> AssetReader::LoadRef(std::string_view field) const {
    const OrderedJson& value = Member(field);
    // A required reference must name something, so an empty text fails like a wrong type.
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        FailType(field, "an asset path", value);
    return LoadPath(PlaceOf(field), value.get<std::string>());
}

// An absent field, null and an empty text all mean "no asset". Anything else must load, and a
// broken path throws rather than giving none.
std::shared_ptr<const Asset> AssetReader::LoadOptionalRef(std::string_view field) const {
    if (!Has(field)) return nullptr;
    const OrderedJson& value = Member(field);
    if (value.is_string() && value.get_ref<const std::string&>().empty()) return nullptr;
    return LoadRef(field);
}

// The reference returned points into the JSON, so it lasts only as long as the document.
const std::string& AssetReader::SelfRefPath() const {
    if (!m_value->is_string() || m_value->get_ref<const std::string&>().empty())
        FailType({}, "an asset path", *m_value);
    return m_value->get_ref<const std::string&>();
}

std::shared_ptr<const Asset> AssetReader::LoadSelfRef() const {
    return LoadPath(m_place, SelfRefPath());
}

// Checks a reference without loading it, so a wrong path is reported while this file is read even
// if the asset is loaded later. Gives back the normalised path.
std::string AssetReader::LazyPath() const {
    const std::string& given = SelfRefPath();
    try {
        std::string path = Assets::NormalizePath(given);
        // Thrown inside the try on purpose: a missing file and a path that cannot be normalised
        // get the same wrapping below. The inner error has no place, as it concerns the whole
        // file.
        if (!Assets::Exists(path))
            throw ConfigError(path, "", "file not found in " + Assets::Root().string());
        return path;
    } catch (const ConfigError& error) {
        // Names the path as it was written in the file, not the normalised one, so it can be
        // searched for there.
        throw ReferenceError(m_file, m_place, given, error);
    }
}

void AssetReader::FailWrongKind(std::string_view field, const Asset& asset,
                                const std::type_info& wanted) const {
    Fail(field, WrongKindMessage(asset, wanted));
}

// Puts the cause's full text after the referring place, so when a referenced asset fails on its
// own reference, the message lists the chain from the outermost file inwards.
ConfigError AssetReader::ReferenceError(const std::string& file, const std::string& place,
                                        const std::string& path, const ConfigError& cause) {
    return ConfigError(file, place, "referenced asset '" + path + "': " + cause.what());
}

// Takes the found kind from the asset itself and the expected one from Assets, by C++ type.
std::string AssetReader::WrongKindMessage(const Asset& asset, const std::type_info& wanted) {
    return "'" + asset.Path() + "' is a " + asset.Kind() + " asset, expected a " + Assets::KindName(wanted);
}

} // namespace engine
