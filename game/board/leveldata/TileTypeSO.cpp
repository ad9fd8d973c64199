/*
 * Builds a tile kind from the fields of its asset, and registers that loader under the name
 * "TileTypeSO" so that it can be found by type.
 */
#include "game/board/leveldata/TileTypeSO.h"

#include "engine/storage/Assets.h"
#include "game/board/leveldata/BoardAssetReaders.h"
#include "game/level/sound/AudioSetting.h"

namespace Zanto::Vantor {

std::shared_ptr<TileTypeSO> TileTypeSO::Load(const engine::AssetReader& reader) {
    auto kind = std::make_shared<TileTypeSO>();
    // The member's own initial value is passed as the fallback, which keeps the defaults in the
    // class alone.
    kind->typeName = reader.String("typeName", kind->typeName);
    kind->goalIcon = reader.String("goalIcon", kind->goalIcon);
    // Without this field pieceMaterial stays null.
    if (reader.Has("pieceMaterial")) {
        const std::string hex = reader.String("pieceMaterial");
        const std::optional<engine::Color> colour = engine::Color::FromHex(hex);
        // Fail must not return: the next line dereferences colour, which is empty in this case.
        if (!colour) reader.Fail("pieceMaterial", "expected a colour \"#RRGGBB\", found '" + hex + "'");
        kind->pieceMaterial = engine::Material::Create(reader.AssetName(), *colour);
    }
    kind->isBlocker = reader.Bool("isBlocker", kind->isBlocker);
    kind->isHole = reader.Bool("isHole", kind->isHole);
    kind->selectAudio = ReadAudioSetting(reader, "selectAudio");
    kind->deSelectAudio = ReadAudioSetting(reader, "deSelectAudio");
    kind->jumpAudio = ReadAudioSetting(reader, "jumpAudio");
    kind->destroyAudio = ReadAudioSetting(reader, "destroyAudio");
    kind->selectPitchChange = reader.Float("selectPitchChange", kind->selectPitchChange);
    return kind;
}

namespace {
// The flag exists for its initialiser, which does the registration during static initialisation.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<TileTypeSO>("TileTypeSO", &TileTypeSO::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Vantor
