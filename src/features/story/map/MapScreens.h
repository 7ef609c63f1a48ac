#pragma once
// Start-up registration of the story map's screens and templates.

namespace Vantor {

// World_Select (24), Area_Select (25), Stage_Select (26) and Stage_Scenario (27) to their presenters; the
// pending screen for the help pages (156) while they have no row; the map, world selector and stage screen
// templates in the running engine.
void RegisterMapScreens();

}  // namespace Vantor
