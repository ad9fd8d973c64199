/*
 * Finds the picture of a currency on waking by going from the game mode provider to its current
 * settings, the view data, the view and its sprite. The first missing link ends the search and
 * leaves the image untouched. Nothing here repeats the lookup, so a later change of mode is not
 * followed.
 */
#include "game/framework/economy/display/CurrencyIconDisplay.h"

#include "engine/core/GameObject.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/display/CurrencyViewData.h"
#include "game/framework/gamemode/GameModeProvider.h"

namespace Zanto::Economy::Display {

void CurrencyIconDisplay::OnValidate() {
    if (!icon) icon = GetGameObject().GetComponent<engine::Image>();
}

void CurrencyIconDisplay::Awake() {
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    auto settings = provider ? provider->CurrentSettings() : nullptr;
    // A provider without current settings lands here too and is logged under the same name.
    if (!settings) {
        DebugsController::MissingReference("GameModeProvider");
        return;
    }
    auto views = settings->GetSettings<CurrencyViewData>();
    if (!views) return;
    const CurrencyView* view = views->GetViewByCurrency(currency);
    // GetViewByCurrency has already logged the miss.
    if (!view) return; // the picture stays as it is
    engine::Image* image = icon.Get();
    if (!image) {
        DebugsController::MissingReference("icon");
        return;
    }
    image->SetSprite(view->icon);
}

} // namespace Zanto::Economy::Display
