#pragma once
// The supply gacha draw: the slot machine of the spun tab reveals the draw handed over in the Slot cache (read
// and left there), then the result screen; when the player closes it, back to the supply store. A draw the
// machine cannot lay (the drawn entry not among the reel's entries) goes straight to the result, shown from
// the entry's master row; with no such row an error dialog leads back to the store.

#include <memory>

#include "core/screen/IUIPresenter.h"
#include "sequence/SequenceBase.h"
#include "features/shop/SlotSequenceCache.h"
#include "features/shop/supply/SlotMachine.h"

namespace Vantor {

class SlotSequence : public SequenceBase {
 public:
  enum class State : int32_t { Slot = 0, Result = 1 };

  SlotSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  std::shared_ptr<SlotSequenceCache> cache;
  NodeRef<SlotController> slot;
  // The result screen (or the error dialog) once open.
  UIPresenterRef result;

 private:
  void OpenResult();
  void BackToStore();

  std::shared_ptr<bool> m_Closed = std::make_shared<bool>(false);
};

}  // namespace Vantor
