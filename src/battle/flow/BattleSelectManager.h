#pragma once
// Queues the battle server's selection requests and opens one choice at a time (a choice screen, a pick-up
// card action or a toast); the choice answers the server itself. The next request opens in the frame the
// previous choice's node is gone.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "battle/rules/ISelectTarget.h"
#include "core/screen/UIType.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleController;
class BattleMessageManager;
class ISelectCard;

class BattleSelectManager : public NUIBehaviour {
 public:
  enum class State : int32_t { Wait = 0, Play = 1 };
  // How the target choice screen treats a request.
  enum class TargetMode : int32_t { Unit = 0, Tile = 1, UnitAndTile = 2 };

  BattleSelectManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  // A turn end or a game end closes the open choice.
  void Setup(BattleController* battleController);
  // Queues a choice request (the node's own Add registers managed resources).
  using NUIBehaviour::Add;
  void Add(std::shared_ptr<ISelectTarget> target);
  // Nothing open and nothing queued.
  bool IsWait() { return state().IsState(static_cast<int32_t>(State::Wait)) && commands.empty(); }
  void ForceClose();

  void OnUpdateState() override;

  BattleController* controller = nullptr;
  NodeRef<IBehaviour> playing;
  std::deque<std::shared_ptr<ISelectTarget>> commands;

 protected:
  // The choice screen of that type set up with the controller and the request; none when it cannot open.
  virtual NodeRef<IBehaviour> OpenScreen(UIType type, const std::shared_ptr<ISelectTarget>& request,
                                         TargetMode mode);
  // A CommonFailed toast; onClose runs when it closes.
  virtual NodeRef<IBehaviour> OpenToast(const std::string& title, const std::string& text,
                                        std::function<void()> onClose);
  // The battle connection when there is one.
  virtual BattleMessageManager* Connection() const;

 private:
  NodeRef<IBehaviour> Open(const std::shared_ptr<ISelectTarget>& request);
  NodeRef<IBehaviour> OpenCard(const std::shared_ptr<ISelectCard>& request);
  void SendEmptyTarget();
};

}  // namespace Vantor
