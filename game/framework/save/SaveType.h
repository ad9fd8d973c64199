#pragma once

namespace Zanto {

// The kinds of save file; each has its own folder in the data folder.
enum class SaveType { Economy = 0, Levels = 1, Token = 2, Haptics = 3, Onboardings = 4 };

} // namespace Zanto
