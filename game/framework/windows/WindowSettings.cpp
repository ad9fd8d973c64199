/*
 * Loads, checks and orders the template names of a game mode. Load and Validate share FirstFault
 * and differ in how they report: Load fails through the asset reader, Validate throws a
 * ConfigError itself. Names are checked against WindowTemplateRegistry, so templates must be
 * registered before a settings asset is loaded.
 */
#include "game/framework/windows/WindowSettings.h"

#include "engine/storage/Assets.h"
#include "engine/storage/ConfigError.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Zanto {
namespace {

// The field is the path of the bad entry inside the asset, such as "windows[2]", or "windows" when
// a pair is at fault.
struct Fault {
    std::string field;
    std::string message;
};

// The first thing wrong with the list: an entry that is no window template, or two entries of one class.
std::optional<Fault> FirstFault(const std::vector<std::string>& windows) {
    std::vector<const WindowType*> types;
    for (size_t i = 0; i < windows.size(); ++i) {
        const WindowType* type = WindowTemplateRegistry::Find(windows[i]);
        if (!type)
            return Fault{"windows[" + std::to_string(i) + "]",
                         "'" + windows[i] + "' is not a registered window template"};
        types.push_back(type);
    }
    // Runs after each name has resolved, so the pointers are not null. Classes are compared
    // exactly: a base window and one derived from it may both be listed. If entries 0 and 2 share
    // a class, the message names 0 and 2.
    for (size_t i = 0; i < types.size(); ++i)
        for (size_t j = i + 1; j < types.size(); ++j)
            if (types[i]->Concrete() == types[j]->Concrete())
                return Fault{"windows", "Windows at " + std::to_string(i) + " and " + std::to_string(j) +
                                            " indexes have same" + " type(" + types[i]->FullName() +
                                            ") in WindowSettings"};
    return std::nullopt;
}

} // namespace

void WindowSettings::Validate() const {
    if (auto fault = FirstFault(windows))
        throw engine::ConfigError(Path().empty() ? std::string("WindowSettings") : Path(), fault->field,
                                  fault->message);
}

// Reordering can change which template GetWindowFromType picks, because the first match wins.
void WindowSettings::Sort() {
    const auto first = [](const std::string& name) {
        // The cast keeps bytes above 127 from turning negative where char is signed, so they sort
        // after ASCII; empty names sort first.
        return name.empty() ? 0 : static_cast<unsigned char>(name.front());
    };
    std::stable_sort(windows.begin(), windows.end(),
                     [&](const std::string& a, const std::string& b) { return first(a) < first(b); });
}

std::shared_ptr<WindowSettings> WindowSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<WindowSettings>();
    for (const engine::AssetReader& entry : reader.Array("windows"))
        settings->windows.push_back(entry.AsString());
    if (auto fault = FirstFault(settings->windows)) reader.Fail(fault->field, fault->message);
    return settings;
}

namespace {
// Runs during static initialisation, so the kind is known without an explicit call.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<WindowSettings>("WindowSettings", &WindowSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto
