// The game library's anchor: keeps the target non-empty before the subsystems land.
namespace Zanto {
int GameLibraryVersion() { return 1; }
} // namespace Zanto
