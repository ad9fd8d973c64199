/*
 * Loads the list of currency pictures from an asset, finds a picture by its currency, and
 * registers the loader during static initialisation. Load resolves each sprite name up front, so a
 * lookup only walks the finished list.
 */
#include "game/framework/economy/display/CurrencyViewData.h"

#include "engine/render/Sprites.h"
#include "engine/storage/Assets.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyReader.h"

namespace Zanto::Economy::Display {

// The first match wins, so a second entry for the same currency is never returned. The pointer
// leads into currencyViews: it is good only while this object lives and the list is unchanged, and
// it is null on a miss.
const CurrencyView* CurrencyViewData::GetViewByCurrency(Currency type) const {
    for (const CurrencyView& view : currencyViews)
        if (view.currency == type) return &view;
    DebugsController::Send("Failed to get CurrencyView with type " + CurrencyName(type) +
                               ". Check this SO and make sure it exists in the list.",
                           DebugType::Normal);
    return nullptr;
}

std::shared_ptr<CurrencyViewData> CurrencyViewData::Load(const engine::AssetReader& reader) {
    auto data = std::make_shared<CurrencyViewData>();
    for (const engine::AssetReader& entry : reader.OptionalArray("currencyViews")) {
        CurrencyView view;
        view.currency = CurrencyReader::Read(entry, "currency");
        const std::string icon = entry.String("icon");
        // Checked before Get so that the error can name the entry's field and the sprite asked
        // for.
        if (!engine::Sprites::Exists(icon)) entry.Fail("icon", "no sprite is named \"" + icon + "\"");
        view.icon = engine::Sprites::Get(icon);
        data->currencyViews.push_back(std::move(view));
    }
    return data;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<CurrencyViewData>("CurrencyViewData", &CurrencyViewData::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Economy::Display
