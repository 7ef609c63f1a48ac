#pragma once
// Pieces the title's small screens share.

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Math.h"

namespace Vantor {

class UIPresenterBase;

// The close a view button asked for, taken in the select phase; true when the screen is closing now.
bool TakeCloseRequest(UIPresenterBase& screen, bool& requested);

// A dimmed backdrop that swallows the touches meant for the screens below, and the window over it.
eng::PrefabNode TitleModalWindow(eng::PrefabNode root, eng::Vector2 size);

}  // namespace Vantor
