#pragma once
// engine::Preferences: small named settings (ints, floats, texts) kept in "preferences.json" in the data
// folder. Read lazily on first use (and again when the data folder changes), written at once and
// atomically on every change (or at the end of a Batch). A corrupt file is moved aside like a corrupt save
// and the settings start empty. A value of another type under a key reads as the default: GetInt wants an
// integer, GetFloat any number, GetString a text.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // JSON has no NaN or infinity: such a value is refused with a warning and the old one kept.
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Changes made while a Batch lives are written together when the last one ends: keys that belong
    // together (an identifier and its date) change in one write, so a kill cannot leave one without the
    // other.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Forgets what is in memory and reads the file again (a restart, in tests).
    static void Reload();
    static std::filesystem::path FilePath();
};

} // namespace engine
