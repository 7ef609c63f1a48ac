#pragma once
// The one screen of a store sequence: made and set up on the sequence's first update; when it closes,
// whatever it answers, `onClose` runs once (it asks for the next sequence) and the state machine ends at
// the step after. A screen closed because the sequence changes raises no close, so nothing runs then.

#include <functional>
#include <memory>

#include "core/screen/IUIPresenter.h"
#include "core/screen/UIType.h"
#include "sequence/SequenceBase.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class StoreScreenStep {
 public:
  using Setup = std::function<void(IUIPresenter&)>;
  using OnClose = std::function<void(SequenceBase&)>;

  // Call from OnUpdateSequence; nothing happens without a screen controller or a presenter of the type.
  void Update(SequenceBase& sequence, SubState& state, UIType type, const Setup& setup, OnClose onClose);
  // The change back to the shop's sequence of `type` with that type's screen effect, not forced.
  static void ChangeTo(SequenceBase& sequence, SequenceType type);

  // The screen once made.
  IUIPresenter* screen() const { return m_Screen.get(); }

 private:
  std::shared_ptr<bool> m_Closed = std::make_shared<bool>(false);
  UIPresenterRef m_Screen;
};

}  // namespace Vantor
