#include "battle/direction/BattleCardActionManager.h"

namespace Vantor {

namespace {

// An action that has nothing to play: it finishes in its first update.
class FinishedCardAction : public NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;
  void OnUpdateState() override { Kill(); }
};

}  // namespace

NodeRef<IBehaviour> BattleCardActionManager::Build(std::shared_ptr<IBattleCardActionData> data) {
  lastBuilt = std::move(data);
  return MakeNode<FinishedCardAction>(*this, refTransform());
}

}  // namespace Vantor
