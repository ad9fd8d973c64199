/*
 * Loads pet items from asset files and registers the three kinds they come in. Every loader makes
 * its own object, lets ReadBase fill the name, type and icon, then reads what its kind adds:
 * colours for a material item, a template name for a model item. The registrations in the second
 * half connect the kind names to these loaders.
 */
#include "game/meta/pets/PelkoItem.h"

#include "engine/storage/Assets.h"

#include <array>

namespace Zanto::Pelko {

// The names stand in the order of the enum, so a new type needs its name at the same position
// here. A value outside the list comes back as its number: 3 gives "Fur", 12 gives "12".
std::string ItemTypeName(ItemType type) {
    static constexpr std::array<const char*, kItemTypeCount> names{
        "Hat",     "Collar",     "Waist", "Fur",  "Eyes",       "Mouth",
        "Glasses", "Background", "Ball",  "Soap", "HandObject", "Shirt"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < kItemTypeCount ? names[static_cast<size_t>(index)] : std::to_string(index);
}

void PelkoItem::ReadBase(const engine::AssetReader& reader) {
    ItemName = reader.String("ItemName", "Change me");
    Type = reader.Enum<ItemType>("Type", kItemTypeCount);
    ItemIcon = reader.String("ItemIcon", "");
}

std::shared_ptr<PelkoItem> PelkoItem::Load(const engine::AssetReader& reader) {
    auto item = std::make_shared<PelkoItem>();
    item->ReadBase(reader);
    return item;
}

std::shared_ptr<PelkoMaterialItem> PelkoMaterialItem::Load(const engine::AssetReader& reader) {
    auto item = std::make_shared<PelkoMaterialItem>();
    item->ReadBase(reader);
    for (const engine::AssetReader& entry : reader.Array("ItemMaterials")) {
        // FromHex yields no value for text it cannot read, so the check has to come before the
        // colour is dereferenced.
        std::optional<engine::Color> color = engine::Color::FromHex(entry.AsString());
        if (!color) entry.Fail("a material is a colour written as #RRGGBB or #RRGGBBAA");
        item->ItemMaterials.push_back(*color);
    }
    return item;
}

std::shared_ptr<PelkoModelItem> PelkoModelItem::Load(const engine::AssetReader& reader) {
    auto item = std::make_shared<PelkoModelItem>();
    item->ReadBase(reader);
    item->ItemModel = reader.TemplateRef("ItemModel");
    return item;
}

namespace {
// The constant exists for the side effect of its initialiser, which registers the loaders during
// static initialisation; nothing reads its value.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<PelkoItem>("PelkoItem", &PelkoItem::Load);
    engine::Assets::RegisterKind<PelkoMaterialItem>("PelkoMaterialItem", &PelkoMaterialItem::Load);
    engine::Assets::RegisterKind<PelkoModelItem>("PelkoModelItem", &PelkoModelItem::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
