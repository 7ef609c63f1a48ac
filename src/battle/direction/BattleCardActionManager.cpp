#include "battle/direction/BattleCardActionManager.h"

#include <exception>

#include "battle/rules/NotImplementedError.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"

namespace Vantor {

namespace {

// The movements of these records are not played yet: the action ends and goes in its first update.
class UnplayedCardAction : public BattleCardActionBase {
 public:
  using BattleCardActionBase::BattleCardActionBase;
  void OnUpdateState() override {
    End();
    Kill();
  }
};

}  // namespace

bool BattleCardActionManager::IsDone() const {
  return const_cast<BattleCardActionManager*>(this)->state().IsState(static_cast<int32_t>(State::Wait)) &&
         actions.empty();
}

void BattleCardActionManager::Play(std::shared_ptr<IBattleCardActionData> data) {
  if (data) actions.push_back(std::move(data));
}

NodeRef<BattleCardActionBase> BattleCardActionManager::Build(std::shared_ptr<IBattleCardActionData> data) {
  const BattleCardActionType type = data ? data->actionType() : BattleCardActionType::Remove;
  switch (type) {
    case BattleCardActionType::Draw:
    case BattleCardActionType::Destroy:
    case BattleCardActionType::Bounce:
    case BattleCardActionType::Summon:
    case BattleCardActionType::Spell:
    case BattleCardActionType::Secret:
    case BattleCardActionType::Mulligan:
    case BattleCardActionType::PickupFromHand:
    case BattleCardActionType::PickupFromDeck:
    case BattleCardActionType::Reversion:
      lastBuilt = std::move(data);
      return MakeNode<UnplayedCardAction>(*this, nullptr);
    default: break;
  }
  throw NotImplementedError(Korvet::Format("未実装{0}", type));
}

void BattleCardActionManager::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Wait:
      if (!actions.empty()) s.SetState(static_cast<int32_t>(State::Play), true);
      break;
    case State::Play:
      if (s.IsOnEnter() && !actions.empty()) {
        // Off the queue before it is built, so a record that cannot be built never holds the queue.
        std::shared_ptr<IBattleCardActionData> record = std::move(actions.front());
        actions.pop_front();
        try {
          playing = Build(std::move(record));
        } catch (const std::exception& error) {
          Debug::LogException(error);
          playing = nullptr;
        }
      }
      if (!playing || playing->IsEnd()) {
        playing = nullptr;
        s.SetState(static_cast<int32_t>(State::Wait), true);
      }
      break;
  }
}

}  // namespace Vantor
