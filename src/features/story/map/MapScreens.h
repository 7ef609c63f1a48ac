#pragma once
// Start-up registration of the story map's screens and templates.

namespace Vantor {

// World_Select (24) -> WorldSelectPresenter; the pending screen for the area select (25) and the help
// pages (156) while they have no row; the map and world selector templates in the running engine.
void RegisterMapScreens();

}  // namespace Vantor
