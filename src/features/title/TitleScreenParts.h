#pragma once
// Pieces the title's small screens share.

#include <string>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Math.h"

namespace Korvet {
class nsInputFieldView;
}

namespace Vantor {

class CommonButtonViewItem;
class UIPresenterBase;

// The close a view button asked for, taken in the select phase; true when the screen is closing now.
bool TakeCloseRequest(UIPresenterBase& screen, bool& requested);

// A dimmed backdrop that swallows the touches meant for the screens below, and the window over it.
eng::PrefabNode TitleModalWindow(eng::PrefabNode root, eng::Vector2 size);
// Writes `english` on the button's label; with a text key of the language package, its text replaces that once
// the package has one (the title's screens show before any other texts are read).
void TitleButtonCaption(CommonButtonViewItem& button, const char* english, const char* phrase = nullptr);
// A white input field with its placeholder and text labels, 520 x 72 at `position` in `parent`.
Korvet::nsInputFieldView& TitleInputField(eng::PrefabNode parent, std::string name, eng::Vector2 position);

}  // namespace Vantor
