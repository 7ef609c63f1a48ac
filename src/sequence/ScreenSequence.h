#pragma once
// A sequence of one screen: header and footer hidden at once, the screen opened on entry, and Home when it
// closes.

#include "core/screen/UIType.h"
#include "sequence/SequenceBase.h"

namespace Vantor {

class IUIPresenter;

class ScreenSequence : public SequenceBase {
 public:
  enum class State : int32_t { Top = 0 };

  ScreenSequence(IBehaviour* parent, eng::Transform* transform);
  void OnUpdateSequence(SubState& state) override;

 protected:
  virtual UIType ScreenType() const = 0;
  virtual void SetupScreen(IUIPresenter& screen) = 0;
  // The screen effect of the change to Home.
  virtual ScreenEffectType HomeEffect();

 private:
  bool m_Closed = false;  // the screen has closed: the state machine ends at its next step
};

}  // namespace Vantor
