/*
 * Keeps the optional field checks by template name, next to the engine's own template registry.
 */
#include "game/framework/onboardings/OnboardingTemplateRegistry.h"

#include <map>

namespace Zanto {
namespace {

// Built on first use, so registrations at file scope work in whatever order source files
// initialise.
std::map<std::string, OnboardingTemplateRegistry::FieldsCheck, std::less<>>& Checks() {
    static std::map<std::string, OnboardingTemplateRegistry::FieldsCheck, std::less<>> checks;
    return checks;
}

} // namespace

void OnboardingTemplateRegistry::Register(std::string name, engine::TemplateBuilder builder,
                                          FieldsCheck check) {
    // The key is copied here because the next line moves the name away.
    if (check) Checks()[name] = std::move(check);
    engine::Templates::Register(std::move(name), std::move(builder));
}

const OnboardingTemplateRegistry::FieldsCheck* OnboardingTemplateRegistry::FindCheck(std::string_view name) {
    const auto it = Checks().find(name);
    return it == Checks().end() ? nullptr : &it->second;
}

} // namespace Zanto
