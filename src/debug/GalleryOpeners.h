#pragma once
// The gallery's openers: what a screen's usual opener hands it once the screen controller has made it.

#include <functional>
#include <map>

#include "ui/presenter/UIType.h"

namespace Vantor {

class IUIPresenter;

using GalleryOpener = std::function<void(IUIPresenter&)>;

// By screen type; a type without a row is opened as the factory made it.
const std::map<UIType, GalleryOpener>& GalleryOpeners();
// The deck copy confirmation's and the practice-mode chooser's (ScenarioDriverGalleryDeckCopy.cpp).
const std::map<UIType, GalleryOpener>& DeckCopyGalleryOpeners();

}  // namespace Vantor
