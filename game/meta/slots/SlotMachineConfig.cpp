/*
 * Reads the slot machine's assets, checks their values while loading, and draws symbols by weight.
 * The loaders are registered by asset kind at static initialisation. Once loaded, a container
 * supplies shuffled strips for the reels, the config supplies counts and timings, and the weights
 * decide where a reel lands. CheckAgainst ties the weights to a container and belongs before the
 * first draw.
 */
#include "game/meta/slots/SlotMachineConfig.h"

#include "engine/random/Random.h"
#include "engine/storage/Assets.h"
#include "engine/storage/ConfigError.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/helpers/ListExtensions.h"

#include <algorithm>

namespace Zanto::Pelko {

std::vector<SlotDataPtr> SlotDatasContainer::GetShuffled() const {
    // Shuffling a copy leaves the shared container's order untouched, so each reel can ask for an
    // order of its own.
    std::vector<SlotDataPtr> copy = slotDatas;
    ListExtensions::Shuffle(copy);
    return copy;
}

std::shared_ptr<SlotDatasContainer> SlotDatasContainer::Load(const engine::AssetReader& reader) {
    auto container = std::make_shared<SlotDatasContainer>();
    for (const engine::AssetReader& entry : reader.Array("slotDatas"))
        container->slotDatas.push_back(entry.AsAssetRef<SlotMachineSlotData>());
    if (container->slotDatas.empty()) reader.Fail("slotDatas", "needs at least one symbol");
    return container;
}

std::shared_ptr<SlotMachineConfig> SlotMachineConfig::Load(const engine::AssetReader& reader) {
    auto config = std::make_shared<SlotMachineConfig>();
    config->allSlotDatas = reader.AssetRef<SlotDatasContainer>("allSlotDatas");
    config->rowTemplate = reader.TemplateRef("rowTemplate");
    config->numberOfRows = reader.Int("numberOfRows", 3);
    if (config->numberOfRows < 1) reader.Fail("numberOfRows", "must be 1 or more");
    config->delayBetweenStartSpins = reader.Float("delayBetweenStartSpins", 0.2f);
    config->numberOfSpins = reader.Int("numberOfSpins", 5);
    // Zero is accepted: the reel then makes no full pass and goes straight to its landing glide.
    if (config->numberOfSpins < 0) reader.Fail("numberOfSpins", "must not be negative");
    config->spinDuration = reader.Float("spinDuration", 1.0f);
    // Written as a negation so that NaN is refused too. SlotMachineRow divides by this duration,
    // so zero must not get through.
    if (!(config->spinDuration > 0.0f)) reader.Fail("spinDuration", "must be greater than 0");
    config->landingSpeed = reader.Float("landingSpeed", 10.0f);
    config->delayBeforeRewards = reader.Float("delayBeforeRewards", 0.5f);
    config->BaseReward = reader.Int("BaseReward", 0);
    config->BaseRewardFeedback = reader.String("BaseRewardFeedback", "");
    return config;
}

// Walks the running total until it reaches r. With weights 5, 3 and 2 the totals are 5, 8 and 10,
// so r = 5 picks the first symbol, r = 6 the second and r = 10 the third.
SlotDataPtr SlotsWeightsSettings::DataForDraw(int r) const {
    int total = 0;
    for (const SlotDataWeight& entry : datasWeights) {
        total += entry.weight;
        if (total >= r) return entry.type;
    }
    DebugsController::Send(
        "Something went wrong while calculating weight. This message should never appear. Check code.",
        DebugType::Error);
    // Reached when r is larger than the sum of the weights. The list must not be empty here;
    // GetRandomDataFromContainer checks that before it draws.
    return datasWeights.front().type;
}

SlotDataPtr SlotsWeightsSettings::GetRandomDataFromContainer() const {
    if (datasWeights.empty()) {
        DebugsController::Send(
            "List of DatasWeight is empty. Make sure you fill that list. Returning null...",
            DebugType::Error);
        return nullptr;
    }
    int sum = 0;
    for (const SlotDataWeight& entry : datasWeights)
        sum += entry.weight;
    // The upper bound is exclusive, hence sum + 1: weights adding up to 10 give draws from 1 to
    // 10.
    return DataForDraw(engine::Random::Range(1, sum + 1));
}

void SlotsWeightsSettings::CheckAgainst(const SlotDatasContainer& container) const {
    for (size_t i = 0; i < datasWeights.size(); ++i) {
        // This compares pointers, not names or contents, so a separate object with the same icon
        // still counts as unknown.
        const bool known = std::find(container.slotDatas.begin(), container.slotDatas.end(),
                                     datasWeights[i].type) != container.slotDatas.end();
        if (!known)
            throw engine::ConfigError(Path(), "datasWeights[" + std::to_string(i) + "].type",
                                      "the symbol '" + datasWeights[i].type->Name() +
                                          "' is not in the machine's " + container.Name());
    }
}

std::shared_ptr<SlotsWeightsSettings> SlotsWeightsSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<SlotsWeightsSettings>();
    for (const engine::AssetReader& entry : reader.Array("datasWeights")) {
        SlotDataWeight weight;
        weight.type = entry.AssetRef<SlotMachineSlotData>("type");
        weight.weight = entry.Int("weight");
        // Weights of at least 1 keep the running total rising, so every entry owns at least one
        // draw value.
        if (weight.weight < 1) entry.Fail("weight", "must be 1 or more");
        settings->datasWeights.push_back(weight);
    }
    if (settings->datasWeights.empty()) reader.Fail("datasWeights", "needs at least one weighted symbol");
    return settings;
}

namespace {
// The initialiser runs for its side effect of registering the loaders; the bool only gives it
// something to initialise.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<SlotDatasContainer>("SlotDatasContainer", &SlotDatasContainer::Load);
    engine::Assets::RegisterKind<SlotMachineConfig>("SlotMachineConfig", &SlotMachineConfig::Load);
    engine::Assets::RegisterKind<SlotsWeightsSettings>("SlotsWeightsSettings", &SlotsWeightsSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
