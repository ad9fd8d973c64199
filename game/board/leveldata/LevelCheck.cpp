#include "game/board/leveldata/LevelCheck.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/storage/Assets.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/PersistentData.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/board/leveldata/LevelDataSO.h"
#include "game/board/leveldata/LevelValidation.h"
#include "game/framework/gamemode/GameMode.h"

#include <optional>
#include <unordered_set>

namespace Zanto::Vantor {

namespace {

// The raw file, for reading the paths of the mode and its container without loading every level at once
// (one broken level would stop that load at its first fault).
struct RawAsset {
    std::string path;
    engine::OrderedJson json;
};

RawAsset ReadRaw(const std::string& relativePath) {
    RawAsset raw;
    raw.path = engine::Assets::NormalizePath(relativePath);
    const std::filesystem::path full = engine::Assets::Root() / raw.path;
    std::string problem;
    if (engine::JsonFileTooLarge(full, problem)) throw engine::ConfigError(raw.path, "", problem);
    const auto text = engine::PersistentData::ReadAllText(full);
    if (!text)
        throw engine::ConfigError(raw.path, "", "file not found in " + engine::Assets::Root().string());
    std::optional<engine::OrderedJson> json = engine::ParseJson(*text, problem);
    if (!json) throw engine::ConfigError(raw.path, "", problem);
    raw.json = std::move(*json);
    return raw;
}

// Takes two hops: the mode file names its container, and the container's gameLevels lists the
// paths. An empty list is recorded rather than thrown, so Run goes on to load the mode.
std::vector<std::string> LevelPaths(LevelCheck::Report& report) {
    const RawAsset mode = ReadRaw(LevelCheck::kGameModePath);
    const engine::AssetReader modeReader(mode.path, mode.json);
    const RawAsset container = ReadRaw(modeReader.String("levelsContainer"));
    const engine::AssetReader containerReader(container.path, container.json);
    std::vector<std::string> paths;
    for (const engine::AssetReader& entry : containerReader.OptionalArray("gameLevels"))
        paths.push_back(entry.AsString());
    if (paths.empty())
        report.problems.push_back(container.path + ": gameLevels: the game mode has no levels");
    return paths;
}

// Each line once, however often it is met; a set beside each list keeps a file with thousands of
// unknown fields from taking minutes.
void AddTo(std::vector<std::string>& lines, std::unordered_set<std::string>& seen, const std::string& line) {
    if (seen.insert(line).second) lines.push_back(line);
}

void Add(LevelCheck::Report& report, std::unordered_set<std::string>& seen, const std::string& line) {
    AddTo(report.problems, seen, line);
}

} // namespace

LevelCheck::Report LevelCheck::Run(const std::filesystem::path& assetsFolder) {
    engine::Assets::SetRoot(assetsFolder);
    engine::AudioClip::SetAssetRoot(assetsFolder);
    Report report;
    std::unordered_set<std::string> seen;

    // A misspelt field only warns when the game loads; here it is a problem like any other. Other
    // warnings of the loaders are passed on as they are.
    std::unordered_set<std::string> seenWarnings;
    const int sink = engine::Log::AddSink([&report, &seen, &seenWarnings](const engine::LogLine& line) {
        if (line.level != engine::LogLevel::Warning) return;
        if (line.text.find("unknown field") != std::string::npos)
            Add(report, seen, line.text);
        else
            AddTo(report.warnings, seenWarnings, line.text);
    });

    std::shared_ptr<const GameplaySettingSO> settings;
    try {
        settings = engine::Assets::Load<GameplaySettingSO>(kGameplaySettingPath);
    } catch (const engine::ConfigError& error) {
        Add(report, seen, error.what());
    }

    std::vector<std::string> paths;
    try {
        paths = LevelPaths(report);
    } catch (const engine::ConfigError& error) {
        Add(report, seen, error.what());
    }

    report.levelPaths = paths;
    bool allLoaded = true;
    for (const std::string& path : paths) {
        ++report.levelCount;
        std::shared_ptr<const LevelDataSO> level;
        try {
            level = engine::Assets::Load<LevelDataSO>(path);
        } catch (const engine::ConfigError& error) {
            Add(report, seen, error.what());
            allLoaded = false;
            continue;
        }
        if (!settings) continue;
        for (const engine::ConfigError& problem : FindLevelProblems(*level, *settings, level->Path()))
            Add(report, seen, problem.what());
    }

    // Last, the mode as the game loads it, for what lies outside the levels (its container, its scene).
    if (allLoaded) {
        try {
            engine::Assets::Load<GameModes::GameMode>(kGameModePath);
        } catch (const engine::ConfigError& error) {
            Add(report, seen, error.what());
        }
    }
    engine::Log::RemoveSink(sink);
    return report;
}

} // namespace Zanto::Vantor
