#pragma once

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

// The start-up screen's view: its reading aids are shown only for Japanese.
class StartupView : public eng::ComponentT<StartupView, ViewBase> {
 public:
  // Shows or hides every reading aid the view asset names; empty entries are skipped.
  void Setup(bool ruby);

  std::vector<eng::Ref<eng::SceneObject>>& rubyObjects() { return m_RubyObjects; }

  std::vector<eng::Ref<eng::SceneObject>> m_RubyObjects;
};

}  // namespace Vantor
