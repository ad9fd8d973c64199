#pragma once
// Tutorial templates are ordinary object templates that may bring a check of their own designer fields.
// The tutorials container runs it on each entry when it loads, so a bad cell pair stops the game at start
// with the container's file and field instead of leaving a tutorial that can never be finished.

#include "engine/core/Templates.h"
#include "engine/storage/AssetReader.h"

#include <functional>
#include <string>
#include <string_view>

namespace Zanto {

class OnboardingTemplateRegistry {
public:
    using FieldsCheck = std::function<void(const engine::AssetReader& entry)>;

    OnboardingTemplateRegistry() = delete;

    static void Register(std::string name, engine::TemplateBuilder builder, FieldsCheck check = {});
    // The check registered with the template, or none.
    static const FieldsCheck* FindCheck(std::string_view name);
};

// For a registration at file scope.
struct OnboardingTemplateRegistration {
    OnboardingTemplateRegistration(const char* name, engine::TemplateBuilder builder,
                                   OnboardingTemplateRegistry::FieldsCheck check = {}) {
        OnboardingTemplateRegistry::Register(name, std::move(builder), std::move(check));
    }
};

} // namespace Zanto
