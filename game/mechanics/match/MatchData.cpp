/*
 * Decides whether one kind accepts another, and loads kinds from asset files. Load stores the
 * listed kinds as normalised paths, and CanMatch later compares those with the other kind's own
 * path.
 */
#include "game/mechanics/match/MatchData.h"

#include "engine/storage/Assets.h"

#include <algorithm>

namespace Zanto::Match {

// The test runs one way: a kind that lists another is not thereby listed by it. An expired entry
// locks to null and so equals no kind.
bool MatchData::CanMatch(const MatchData& data) const {
    for (const auto& listed : MatchableDatas)
        if (listed.lock().get() == &data) return true;
    return !data.Path().empty() && std::find(MatchableDataPaths.begin(), MatchableDataPaths.end(),
                                             data.Path()) != MatchableDataPaths.end();
}

std::shared_ptr<MatchData> MatchData::Load(const engine::AssetReader& reader) {
    auto data = std::make_shared<MatchData>();
    const std::string text = reader.String("DebugColor");
    const auto color = engine::Color::FromHex(text);
    if (!color) reader.Fail("DebugColor", "a colour is written as #RRGGBB or #RRGGBBAA, not '" + text + "'");
    data->DebugColor = *color;
    for (const engine::AssetReader& entry : reader.OptionalArray("MatchableDatas")) {
        const std::string path = engine::Assets::NormalizePath(entry.AsString());
        // A misspelt kind is reported at load, instead of showing up as a match that never
        // happens.
        if (!engine::Assets::Exists(path)) entry.Fail("there is no kind at '" + path + "'");
        data->MatchableDataPaths.push_back(path);
    }
    return data;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<MatchData>("MatchData", &MatchData::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Match
