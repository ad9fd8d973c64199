/*
 * Reads the pet model's colours from an asset and makes the kind known to the asset system. Load
 * passes each field through one local parser, so a badly written colour is reported under its own
 * field name. The loader is registered by a static initializer, with no explicit call.
 */
#include "game/meta/petdisplay/PelkoMaterialsSettings.h"

#include "engine/storage/Assets.h"

namespace Zanto::Pelko {

std::shared_ptr<PelkoMaterialsSettings> PelkoMaterialsSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<PelkoMaterialsSettings>();
    // Fail has to leave this function when the text is no colour, because the return reads the
    // optional without another check.
    auto color = [&reader](std::string_view field) {
        std::optional<engine::Color> c = engine::Color::FromHex(reader.String(field));
        if (!c) reader.Fail(field, "a colour is written as #RRGGBB or #RRGGBBAA");
        return *c;
    };
    settings->closedEyesMat = color("closedEyesMat");
    settings->openMouthBigMat = color("openMouthBigMat");
    settings->openMouthSmallMat = color("openMouthSmallMat");
    settings->closedMouthMat = color("closedMouthMat");
    settings->hiddenFurMaterial = color("hiddenFurMaterial");
    settings->hiddenEyesMaterial = color("hiddenEyesMaterial");
    settings->defaultEyesMaterial = color("defaultEyesMaterial");
    settings->hiddenMouthMaterial = color("hiddenMouthMaterial");
    settings->defaultMouthMaterial = color("defaultMouthMaterial");
    return settings;
}

namespace {
// The constant exists for its initializer, which does the registering; its value is not read,
// hence maybe_unused.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<PelkoMaterialsSettings>("PelkoMaterialsSettings",
                                                         &PelkoMaterialsSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
