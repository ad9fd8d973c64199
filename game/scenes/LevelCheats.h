#pragma once
// The developer cheats of the level scene: a canvas of their own above the level's screens with the cheat
// button (debug builds) and four invisible corner buttons (other builds: top left, top right, bottom
// right, bottom left, each within 2 seconds).

namespace Zanto {

void AddLevelCheats();

} // namespace Zanto
