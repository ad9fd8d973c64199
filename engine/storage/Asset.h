#pragma once
// engine::Asset: the base of every designer asset loaded through engine::Assets. The engine fills in where
// the asset came from; the game uses Name() (the file stem) to name save files.

#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;

    // File stem: "Assets/GameModes/MainLevels.json" is named "MainLevels".
    const std::string& Name() const { return m_name; }
    // Path under the assets folder, forward slashes: "GameModes/MainLevels.json".
    const std::string& Path() const { return m_path; }
    // The file's "type" field.
    const std::string& Kind() const { return m_kind; }

private:
    friend class Assets;
    std::string m_name;
    std::string m_path;
    std::string m_kind;
};

} // namespace engine
