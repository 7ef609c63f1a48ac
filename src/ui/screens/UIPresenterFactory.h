#pragma once
// The screen factory's table: one constructor per `UIType` that has a presenter class. Each feature fills
// its own rows through an explicit registration function; a type without a row builds nothing.

#include <functional>

#include "core/screen/IUIPresenter.h"
#include "core/screen/UISetting.h"
#include "core/screen/UIType.h"

namespace eng {
class Transform;
}

namespace Vantor {

class IBehaviour;

class UIPresenterFactory {
 public:
  // Builds the presenter under `parent` (attached as its last child), its view going under `transform`.
  using Constructor = std::function<IUIPresenter*(IBehaviour& parent, eng::Transform* transform, const UISetting&)>;

  // The row of `type`; a second registration replaces the first.
  static void Register(UIType type, Constructor constructor);
  // For a presenter class made as a plain node with the usual (parent, transform, setting) constructor.
  template <class T>
  static void Register(UIType type);
  static void Unregister(UIType type);
  static bool Has(UIType type);
  // The presenter built from the row of `type`, or null when there is none.
  static IUIPresenter* Construct(UIType type, IBehaviour& parent, eng::Transform* transform, const UISetting& setting);
};

// The rows of the UI framework's own screens that have landed (the bars, the system dialog, the toast and
// the simple loading indicator register here as their classes arrive).
void RegisterUIFrameworkPresenters();

}  // namespace Vantor

#include "core/tree/IBehaviour.h"

namespace Vantor {

template <class T>
void UIPresenterFactory::Register(UIType type) {
  Register(type, [](IBehaviour& parent, eng::Transform* transform, const UISetting& setting) -> IUIPresenter* {
    return MakeNode<T>(parent, transform, setting).get();
  });
}

}  // namespace Vantor
