#include "ui/common/CommonStatusBarPresenter.h"

#include "platform/engine/core/SceneObject.h"

namespace Vantor {

CommonStatusBarPresenter::CommonStatusBarPresenter(IBehaviour* parent, CommonStatusBarView* view)
    : NUIBehaviour(parent, view ? &view->transform() : (parent ? parent->refTransform() : nullptr)), m_View(view) {}

}  // namespace Vantor
