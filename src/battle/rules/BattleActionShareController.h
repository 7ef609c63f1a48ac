#pragma once
// Shows where the opponent's finger is, from the pointer records the opponent's client relays through the
// battle server: the tile or relic tile under it gets the pointer highlight and the opponent's hand card it
// holds the playable mark, renewed every frame until a Cancel.
//
// The records come from the other client: they only drive a one-frame highlight, and a tile, relic index or
// hand uid that the battle does not have finds nothing. The own pointer is not shared: Send exists for it
// and nothing calls it.

#include <cstdint>

#include "battle/flow/BattleActionShareData.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/InterfaceRef.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleController;

class BattleActionShareController : public NUIBehaviour {
 public:
  enum class State : int32_t { Subscribe = 0, Show = 1 };

  BattleActionShareController(IBehaviour* parent, eng::Transform* transform, BattleController* controller);

  void OnActionShare(const BattleActionShareData& data);
  // Relays the record to the opponent as MessageRelay, only while the own side is active.
  void Send(const BattleActionShareData& data);

  void OnUpdateState() override;
  void OnKill() override;

  BattleController* controller = nullptr;
  // The pointer handler of the tile the opponent points at.
  InterfaceRef<IFieldPointerEventHandler> pointerEventHandler;
  // The opponent's hand card the opponent holds, 0 for none.
  int32_t selectHandCardUID = 0;

 private:
  // False while there is no connection to listen to.
  bool Subscribe();
  void Show();
};

}  // namespace Vantor
