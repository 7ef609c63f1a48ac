// Anchors the game library while subsystem folders fill in.
namespace Vantor { int GameLibraryVersion() { return 1; } }
