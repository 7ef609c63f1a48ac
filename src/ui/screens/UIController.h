#pragma once

#include <vector>

#include "core/sequence/SequenceType.h"
#include "core/tree/IBehaviour.h"
#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "ui/presenter/IUIPresenter.h"

namespace eng {
class Transform;
}

namespace Vantor {

class VM;

// A screen held across frames: reads absent once the presenter's node has been destroyed.
class UIPresenterRef {
 public:
  UIPresenterRef() = default;
  UIPresenterRef(IUIPresenter* presenter)  // NOLINT(google-explicit-constructor)
      : presenter_(presenter), node_(presenter ? &presenter->node() : nullptr) {}
  UIPresenterRef(IUIPresenter& presenter) : UIPresenterRef(&presenter) {}  // NOLINT

  IUIPresenter* get() const { return node_ ? presenter_ : nullptr; }
  IUIPresenter* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Absent, or killed and waiting for its destruction.
  bool killed() const { return node_.killed(); }
  void Reset() {
    presenter_ = nullptr;
    node_.Reset();
  }

 private:
  IUIPresenter* presenter_ = nullptr;
  NodeRef<IBehaviour> node_;
};

// How a created screen effect is set up: the fader takes its opening and closing times, a transition
// takes nothing. The effect presenters implement it.
class IScreenEffect {
 public:
  virtual void Setup(float openDuration, float closeDuration) {}
  virtual void Setup() {}

 protected:
  ~IScreenEffect() = default;
};

// The screen controller: creates, stacks and closes the screens (root of "System/SingleDisplay"). The
// screen stack and the bars are not here yet: nothing is stacked, so there is nothing to close.
class UIController : public eng::ComponentT<UIController, UIRootBehaviour> {
 public:
  // Binds the controller to the VM: its node link and `vm.uiController`. Again with the same VM changes
  // nothing.
  virtual void Init(VM& vm);

  // Closes every stacked screen that may be closed and returns those it closed.
  virtual std::vector<UIPresenterRef> CloseAll();
  // Replaces the current screen effect; nothing for a type without an effect.
  virtual UIPresenterRef CreateScreenEffect(ScreenEffectType type);
  // Takes the presenter and everything above it off the stack; quiet for one not stacked.
  virtual void Remove(IUIPresenter& presenter);

  eng::Transform* systemTransform() const { return m_SystemTransform.get(); }

  // The system layer: parent of the system screens' views and of the tap effect; set in the layout.
  eng::Ref<eng::Transform> m_SystemTransform;

 protected:
  // Created while a VM exists: binds itself to it.
  void OnWake() override;
};

}  // namespace Vantor
