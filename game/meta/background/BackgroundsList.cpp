/*
 * Loads the themes and works out at which level each gives way to the next. The asset supplies
 * only how many levels each theme lasts; levelToChange stays 0 until UpdateLevelsToChange has
 * chained the counts, and both lookups compare against it, so that call has to come first.
 */
#include "game/meta/background/BackgroundsList.h"

#include "engine/storage/Assets.h"

namespace Zanto::Pelko {

// Running sum over the list: from start 1, counts of 3 and 2 give levelToChange 4 and 6.
void BackgroundsList::ChainFrom(int start) {
    int previous = start;
    for (Backgrounds& entry : backgrounds) {
        entry.levelToChange = entry.numberOfLevels + previous;
        previous = entry.levelToChange;
    }
}

// With thresholds 4 and 6, reaching level 6 rebuilds the chain from there as 9 and 11, so the
// first theme is current again.
void BackgroundsList::UpdateLevelsToChange(int currentLevel) {
    ChainFrom(1);
    // Past the whole cycle, it starts over from the level the player stands on.
    if (!backgrounds.empty() && currentLevel == backgrounds.back().levelToChange) ChainFrom(currentLevel);
}

// The first threshold strictly above the level wins: with 4 and 6, level 3 gets the first theme
// and level 4 the second. At or past the last threshold the result has a null background.
CurrentBackgroundInfo BackgroundsList::GetCurrentBackground(int currentLevel) const {
    for (const Backgrounds& entry : backgrounds)
        if (entry.levelToChange > currentLevel)
            return {entry.background, entry.numberOfLevels, entry.levelToChange};
    return {};
}

int BackgroundsList::NumberOfLevelsWithBackground() const {
    int total = 0;
    for (const Backgrounds& entry : backgrounds)
        total += entry.numberOfLevels;
    return total;
}

// Finds the current theme the same way and returns the one after it, or the first theme when the
// current one is last or no threshold lies above the level. The background is null only for an
// empty list.
NextBackgroundInfo BackgroundsList::GetNextBackground(int currentLevel) const {
    if (backgrounds.empty()) return {};
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        if (backgrounds[i].levelToChange > currentLevel) {
            const Backgrounds& next = i + 1 < backgrounds.size() ? backgrounds[i + 1] : backgrounds.front();
            return {next.background, next.levelToChange};
        }
    }
    return {backgrounds.front().background, backgrounds.front().levelToChange};
}

namespace {

engine::Color ReadColor(const engine::AssetReader& reader, std::string_view field) {
    std::optional<engine::Color> color = engine::Color::FromHex(reader.String(field));
    if (!color) reader.Fail(field, "a colour is written as #RRGGBB or #RRGGBBAA");
    return *color;
}

} // namespace

std::shared_ptr<BackgroundsList> BackgroundsList::Load(const engine::AssetReader& reader) {
    auto list = std::make_shared<BackgroundsList>();
    for (const engine::AssetReader& entry : reader.Array("backgrounds")) {
        const engine::AssetReader theme = entry.Object("background");
        auto background = std::make_shared<Background>();
        background->backgroundName = theme.String("backgroundName");
        background->material = ReadColor(theme, "material");
        background->texture = ReadColor(theme, "texture");
        background->icon = theme.String("icon");
        background->color = ReadColor(theme, "color");
        background->price = theme.Int("price");
        if (background->price < 0) theme.Fail("price", "must not be negative");
        Backgrounds item;
        item.background = background;
        // A theme left at 0 levels shares the threshold of the one before it, so
        // GetCurrentBackground passes over it.
        item.numberOfLevels = entry.Int("numberOfLevels", 0);
        list->backgrounds.push_back(item);
    }
    if (list->backgrounds.empty()) reader.Fail("backgrounds", "needs at least one theme");
    list->levelsToUnlockBackground = reader.Int("levelsToUnlockBackground", 3);
    if (list->levelsToUnlockBackground < 1) reader.Fail("levelsToUnlockBackground", "must be 1 or more");
    return list;
}

namespace {
// Initialising this constant registers the loader for the kind.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<BackgroundsList>("BackgroundsList", &BackgroundsList::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
