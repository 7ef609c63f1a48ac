#pragma once
// Shared pieces of the view builders: the window root, the standard window animator and the registration
// of this folder's templates.

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"

namespace Vantor::layouts {

// Lengths of the standard window clips, in seconds.
inline constexpr float kWindowOpenSeconds = 0.2f;
inline constexpr float kWindowCloseSeconds = 0.2f;
inline constexpr float kWindowHideSeconds = 0.1f;

// A window's root object: stretched over its parent, with a canvas and a canvas group (the view's touch
// blocking, interactivity and hiding work on those two).
eng::PrefabNode WindowRoot(eng::PrefabBuilder& builder, std::string name);

// The animator of AnimatorView screens: "Open" then "Idle" on layer 0; the triggers "Close", "Hide" and
// "Show"; the integer "Type"; the close clip ends with the events Term and OnCloseAnimationEnd.
std::shared_ptr<eng::anim::AnimatorController> StandardWindowAnimator();

// An animator whose triggers each start a state of that name fading `path`'s canvas group from `from` to `to`
// over `seconds`; `first` is where it rests before any trigger (a state of its own, so that the first
// trigger is always taken).
struct TriggerStateRow {
  const char* name;
  float seconds, from, to;
};
std::shared_ptr<eng::anim::AnimatorController> TriggerStatesAnimator(const char* name, const char* path,
                                                                     std::initializer_list<TriggerStateRow> rows,
                                                                     const char* first);

// Registers the templates of the UI framework's own views (none of its screens has landed yet).
void RegisterUILayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor::layouts
