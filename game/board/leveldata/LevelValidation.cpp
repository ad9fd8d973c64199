/*
 * Runs one set of checks over a level and reports each fault as a ConfigError that names the file
 * and the field. Both public functions build a Collector and hand it to Check; the Collector alone
 * decides whether a fault ends the run with an exception or is stored while the run goes on. The
 * order inside Check therefore decides which fault ValidateLevel throws: colour count, goals,
 * newGridData, then gridData.
 */
#include "game/board/leveldata/LevelValidation.h"

#include <algorithm>

namespace Zanto::Vantor {

namespace {

// Calls nest to spell a path: Index(Index("newGridData", 2) + ".pieceTypes", 0) gives
// "newGridData[2].pieceTypes[0]".
std::string Index(std::string_view field, std::size_t i) {
    return std::string(field) + "[" + std::to_string(i) + "]";
}

// holePiece is a single optional entry, so it is tested for null before its kind is compared by
// pointer.
bool HasTemplate(const GameplaySettingSO& settings, const TileTypeRef& kind) {
    return GameplaySettingSO::FindTemplate(settings.pieces, kind) != nullptr ||
           GameplaySettingSO::FindTemplate(settings.blockers, kind) != nullptr ||
           GameplaySettingSO::FindTemplate(settings.bombs, kind) != nullptr ||
           (settings.holePiece && settings.holePiece->tileType == kind);
}

std::string KindName(const TileTypeRef& kind) {
    if (kind == nullptr) return "(none)";
    return "'" + (kind->Path().empty() ? kind->typeName : kind->Path()) + "'";
}

class Collector {
public:
    Collector(const std::string& file, bool firstOnly) : m_file(file), m_firstOnly(firstOnly) {}

    void Add(std::string field, std::string message) {
        engine::ConfigError error(m_file, std::move(field), std::move(message));
        if (m_firstOnly) throw error;
        problems.push_back(std::move(error));
    }

    std::vector<engine::ConfigError> problems;

private:
    // A reference, not a copy: the string given to the constructor must outlive the Collector.
    const std::string& m_file;
    bool m_firstOnly;
};

void CheckKind(Collector& out, const GameplaySettingSO& settings, const TileTypeRef& kind,
               std::string field) {
    // A null entry names no kind and passes without a report.
    if (kind != nullptr && !HasTemplate(settings, kind))
        out.Add(std::move(field),
                "the kind " + KindName(kind) +
                    " has no template in the tuning asset's pieces, blockers, bombs or holePiece");
}

void Check(Collector& out, const LevelDataSO& level, const GameplaySettingSO& settings, bool withCapacity) {
    // Kept signed so that a negative maxColorCount compares as negative instead of wrapping to a
    // huge value. With no pieces the allowed range is empty and any count is reported.
    const int colours = static_cast<int>(settings.pieces.size());
    if (level.maxColorCount < 1 || level.maxColorCount > colours)
        out.Add("maxColorCount", "must lie between 1 and the tuning asset's " + std::to_string(colours) +
                                     " pieces, found " + std::to_string(level.maxColorCount));

    for (std::size_t i = 0; i < level.goalList.size(); ++i) {
        const GoalType type = level.goalList[i].goalType;
        // Rock goals count the first blocker of the tuning asset, ice goals the second.
        const std::size_t needed = type == GoalType::RockBlocker ? 1 : type == GoalType::IceBlocker ? 2 : 0;
        // With one blocker a rock goal passes (1 < 1 is false) and an ice goal is reported (1 <
        // 2). Other goals need 0 and never get here, so the message has just two wordings.
        if (settings.blockers.size() < needed)
            out.Add(Index("goalList", i) + ".goalType",
                    std::string(type == GoalType::RockBlocker ? "a rock" : "an ice") +
                        " goal needs the tuning asset's blockers to hold " + std::to_string(needed) +
                        " entries, found " + std::to_string(settings.blockers.size()));
    }

    if (withCapacity) {
        const auto specific =
            std::count_if(level.goalList.begin(), level.goalList.end(),
                          [](const GoalInfo& goal) { return goal.goalType == GoalType::Specific; });
        // An out-of-range count may already have been stored as a fault and still arrive here.
        // With maxColorCount 6 and 4 pieces usable is 4, so 5 Specific goals are reported.
        const int usable = std::clamp(level.maxColorCount, 0, colours);
        if (specific > usable)
            out.Add("goalList", "Goals are out of capacity: " + std::to_string(specific) +
                                    " Specific goals need as many colours, the level has " +
                                    std::to_string(usable));
    }

    for (std::size_t i = 0; i < level.newGridData.size(); ++i) {
        const auto& kinds = level.newGridData[i].pieceTypes;
        for (std::size_t k = 0; k < kinds.size(); ++k)
            CheckKind(out, settings, kinds[k], Index(Index("newGridData", i) + ".pieceTypes", k));
    }
    for (std::size_t i = 0; i < level.gridData.size(); ++i)
        CheckKind(out, settings, level.gridData[i].pieceType, Index("gridData", i) + ".pieceType");
}

} // namespace

void ValidateLevel(const LevelDataSO& level, const GameplaySettingSO& settings, const std::string& file) {
    Collector out(file, true);
    Check(out, level, settings, false);
}

std::vector<engine::ConfigError>
FindLevelProblems(const LevelDataSO& level, const GameplaySettingSO& settings, const std::string& file) {
    Collector out(file, false);
    Check(out, level, settings, true);
    // A plain return would copy the vector, because it is a member of a local and not a local
    // itself.
    return std::move(out.problems);
}

} // namespace Zanto::Vantor
