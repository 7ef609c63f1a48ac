#pragma once
// What one battle message built on the client holds before it is written: the changed and deleted objects,
// the action results in order and the server call.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/HandCardData.h"
#include "battle/flow/MinionAttackTarget.h"
#include "battle/flow/PlayerBase.h"
#include "battle/flow/PlayerStatus.h"
#include "battle/flow/SvCall.h"
#include "battle/rules/FieldObject.h"
#include "features/tutorial/BattleServerMessage.h"

namespace Vantor {

class BattleDataContext {
 public:
  void AddPlayer(const PlayerBase& player) { modifiedPlayers.push_back(player); }
  void AddPlayerStatus(const PlayerStatus& status) { modifiedPlayerStatus.push_back(status); }
  void AddFieldObject(const FieldObject& object) { modifiedFieldObjects.push_back(object); }
  void AddHandCardData(const HandCardData& card) { modifiedHandCards.push_back(card); }
  void AddDeleteFieldObject(const FieldObject& object) { deleteFieldObjects.push_back(object); }
  void AddDeleteHandCard(const HandCardData& card) { deleteHandCards.push_back(card); }
  void AddMsgAction(const MsgAction& action) { msgActions.push_back(action); }
  void SetMinionsAttackTargets(std::vector<MinionAttackTarget> list) { minionsAttackTargets = std::move(list); }

  // The JSON text of each action, in order.
  std::vector<std::string> GetMsgActions() const;
  const std::optional<SvCall>& GetSvCall() const { return svCall; }

  // Each makes a new call, keeps it as the message's call and returns it.
  SvCall& CreateSvCallBattleStart();
  SvCall& CreateSvCallOpponentMulliganEnd();
  SvCall& CreateSvCallTurnStart(int64_t activePlayerId, int64_t activeTime, int64_t totalTurn, int64_t ownTurn);
  SvCall& CreateSvCallTurnEnd();
  SvCall& CreateSvCallEndGame(int64_t winnerPlayerId);
  // The caller sets its extra arguments.
  SvCall& CreateSvCallUViewUI();

  std::vector<PlayerBase> modifiedPlayers;
  std::vector<PlayerStatus> modifiedPlayerStatus;
  std::vector<FieldObject> modifiedFieldObjects;
  std::vector<HandCardData> modifiedHandCards;
  std::vector<MinionAttackTarget> minionsAttackTargets;
  std::vector<FieldObject> deleteFieldObjects;
  std::vector<HandCardData> deleteHandCards;
  std::vector<MsgAction> msgActions;
  std::optional<SvCall> svCall;

 private:
  SvCall& NewCall(SvCallID id, BattleLongArray args);
};

}  // namespace Vantor
