#pragma once
// The face of a screen's presenter that the screen controller and the UI context see.

#include <memory>

#include "core/screen/IUIAnswer.h"
#include "core/screen/UISetting.h"
#include "core/screen/UIType.h"
#include "platform/engine/ui/Event.h"

namespace eng {
class Transform;
}

namespace Vantor {

class IBehaviour;
class UIContext;
class ViewBase;

// Raised once the screen has opened.
using OnSetupDone = eng::ui::Event<>;
// Raised with the stored answer (which may be absent) when the screen is closed or killed.
using OnClosePresenter = eng::ui::Event<UIAnswerPtr>;
using OnKillPresenter = eng::ui::Event<UIAnswerPtr>;

// Not derived from IBehaviour (the presenter's node base already is one); `node()` gives the node.
class IUIPresenter {
 public:
  virtual UIType uiType() const = 0;
  virtual void SetUiType(UIType value) = 0;
  virtual const std::shared_ptr<UIContext>& uiContext() const = 0;
  virtual void SetUiContext(std::shared_ptr<UIContext> value) = 0;
  virtual const UISetting& uiSetting() const = 0;
  virtual eng::Transform* viewTransform() const = 0;
  virtual bool ignoreCloseAll() const = 0;
  virtual void SetIgnoreCloseAll(bool value) = 0;
  virtual void Open(bool autoRun) = 0;
  virtual bool IsOpened() = 0;
  virtual void Close(bool force) = 0;
  virtual bool IsClosing() const = 0;
  virtual void SetActive(bool b) = 0;
  virtual void SetHide(bool b) = 0;
  // The parent node when it is a presenter, else null.
  virtual IUIPresenter* GetParent() const = 0;
  virtual OnSetupDone& onSetupDone() = 0;
  virtual OnClosePresenter& onClose() = 0;
  virtual OnKillPresenter& onKill() = 0;

  // The behaviour-tree node of this presenter.
  virtual IBehaviour& node() = 0;
  // The presenter's view component as a node, or null while it has none.
  virtual ViewBase* viewBase() const = 0;

 protected:
  ~IUIPresenter() = default;
};

}  // namespace Vantor
