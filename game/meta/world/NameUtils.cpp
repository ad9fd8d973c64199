/*
 * Draws random names from a list asset that is loaded on first use and then shared. Single draws
 * may repeat from call to call, while a group draw takes each list entry at most once.
 */
#include "game/meta/world/NameUtils.h"

#include "engine/random/Random.h"
#include "engine/storage/Assets.h"

#include <stdexcept>

namespace Zanto::Pelko::AINamesGenerator {

std::shared_ptr<NamesList> NamesList::Load(const engine::AssetReader& reader) {
    auto list = std::make_shared<NamesList>();
    for (const engine::AssetReader& entry : reader.Array("names"))
        list->names.push_back(entry.AsString());
    // Both the single draw and its index range rely on there being a name.
    if (list->names.empty()) reader.Fail("names", "needs at least one name");
    return list;
}

const NamesList& NameUtils::CurrentNamesList() {
    // A function-local static loads on the first call, not during static initialization, when the
    // kind might not be registered yet.
    static std::shared_ptr<const NamesList> list = engine::Assets::LoadResource<NamesList>("Names/NamesList");
    return *list;
}

std::string NameUtils::GetRandomName() {
    const auto& names = CurrentNamesList().names;
    return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

std::vector<std::string> NameUtils::GetRandomNames(int nbNames) {
    // A copy, because drawn names are removed from it and the shared list must stay whole.
    std::vector<std::string> pool = CurrentNamesList().names;
    if (nbNames > static_cast<int>(pool.size()))
        throw std::out_of_range("Asking for more random names than there actually are!");
    std::vector<std::string> drawn;
    for (int i = 0; i < nbNames; ++i) {
        const size_t at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        drawn.push_back(pool[at]);
        // Removal prevents picking an entry twice, though a name listed twice can still come up
        // twice.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return drawn;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<NamesList>("NamesList", &NamesList::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko::AINamesGenerator
