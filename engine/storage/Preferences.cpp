/*
 * Keeps one JSON object of settings in memory and mirrors it to a file in the data folder. Getters
 * and setters reach it through Values(), which loads the file on first use or when the folder's
 * path has changed. Changes end in Store(), which writes the whole object at once or, while a
 * Batch is open, only notes that a write is due. All of it shares the single state returned by
 * State(), which has no lock.
 */
#include "engine/storage/Preferences.h"

#include "engine/log/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/SaveFile.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

struct PreferencesState {
    bool loaded = false;
    std::filesystem::path file;
    OrderedJson values = OrderedJson::object();
    int batches = 0;        // open Batch scopes
    bool unwritten = false; // changed inside them
};

PreferencesState& State() {
    static PreferencesState state;
    return state;
}

// Returns the live object, so callers edit it in place and then call Store(). The path is worked
// out on each call and compared with the loaded one. A file that gives no object leaves an empty
// one and still counts as loaded, so it is not read again on every access.
OrderedJson& Values() {
    PreferencesState& state = State();
    const std::filesystem::path file = Preferences::FilePath();
    if (!state.loaded || state.file != file) {
        auto object = SaveFile::ReadObject(file);
        state.values = object ? std::move(*object) : OrderedJson::object();
        state.file = file;
        state.loaded = true;
    }
    return state.values;
}

// The pointer leads into the shared object: use it before the next change or reload.
const OrderedJson* Find(std::string_view key) {
    OrderedJson& values = Values();
    auto it = values.find(std::string(key));
    return it == values.end() ? nullptr : &*it;
}

// Writes to the path that Values() recorded, so Values() must have run first, as it does in each
// setter.
void Store() {
    PreferencesState& state = State();
    if (state.batches > 0) {
        state.unwritten = true;
        return;
    }
    SaveFile::WriteObject(state.file, state.values);
}

} // namespace

std::filesystem::path Preferences::FilePath() {
    return PersistentData::PathFor("preferences.json");
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const OrderedJson* value = Find(key);
    if (value == nullptr) return defaultValue;
    // Unsigned comes first because is_number_integer() is also true for unsigned values, and a
    // huge one would wrap if read as int64. 3000000000 does not fit an int, so it gives the
    // default.
    if (value->is_number_unsigned()) {
        const auto raw = value->get<std::uint64_t>();
        return std::in_range<int>(raw) ? static_cast<int>(raw) : defaultValue;
    }
    if (value->is_number_integer()) {
        const auto raw = value->get<std::int64_t>();
        return std::in_range<int>(raw) ? static_cast<int>(raw) : defaultValue;
    }
    return defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) {
    Values()[std::string(key)] = value;
    Store();
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const OrderedJson* value = Find(key);
    if (value == nullptr || !value->is_number()) return defaultValue;
    const double raw = value->get<double>();
    // 1e39 is a valid double but beyond the float range (about 3.4e38), so it reads as the
    // default.
    if (std::fabs(raw) > static_cast<double>(std::numeric_limits<float>::max())) return defaultValue;
    return static_cast<float>(raw);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: refused to store a non-finite float under '" + std::string(key) + "'");
        return;
    }
    Values()[std::string(key)] = record_detail::FloatForJson(value);
    Store();
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const OrderedJson* value = Find(key);
    if (value == nullptr || !value->is_string()) return std::string(defaultValue);
    return value->get<std::string>();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Values()[std::string(key)] = std::string(value);
    Store();
}

bool Preferences::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting an absent key causes no write.
    if (Values().erase(std::string(key)) > 0) Store();
}

void Preferences::DeleteAll() {
    Values() = OrderedJson::object();
    Store();
}

Preferences::Batch::Batch() {
    ++State().batches;
}

Preferences::Batch::~Batch() {
    PreferencesState& state = State();
    // With two nested batches the inner end counts 2 to 1 and returns; the outer one reaches 0 and
    // writes once, if anything changed.
    if (--state.batches > 0 || !state.unwritten) return;
    state.unwritten = false;
    Store();
}

void Preferences::Reload() {
    State().loaded = false;
    Values();
}

} // namespace engine
