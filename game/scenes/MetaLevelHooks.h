#pragma once
// What the meta layer adds to the level screens, for the level side to call as it builds them:
//
//     AddMetaToWinWindow(winWindowRoot);  // in the win window's template builder
//     AddLevelBackground();                // in the level scene's builder
//
// The win window then pays the pet-coin award as it opens and shows it as "+{0}", steps the theme
// progress once, and its continue button leads Home.

#include "engine/core/GameObject.h"

namespace Zanto {

// Adds to the window's root a CurrencyGiver, a "+{0}" label with a CurrencyGiverDisplay, a component that
// makes one theme step as the window opens, and a "Continue" button that loads Home.
void AddMetaToWinWindow(engine::GameObject& winWindowRoot);

// A BackgroundManager without its progress panel, over a full-screen backdrop behind the board.
void AddLevelBackground();

} // namespace Zanto
