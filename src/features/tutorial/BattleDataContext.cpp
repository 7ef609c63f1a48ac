/*
 * Fills the single server call a battle message can carry and turns the queued action results into
 * text. The creators differ only in the ID and arguments they hand to NewCall, which replaces
 * whatever call was held before.
 */
#include "features/tutorial/BattleDataContext.h"

namespace Vantor {

std::vector<std::string> BattleDataContext::GetMsgActions() const {
  std::vector<std::string> texts;
  texts.reserve(msgActions.size());
  for (const MsgAction& action : msgActions) texts.push_back(action.ToJson());
  return texts;
}

// The returned reference points into svCall, so it is good only while this context lives and no
// other call is created.
SvCall& BattleDataContext::NewCall(SvCallID id, BattleLongArray args) {
  SvCall& call = svCall.emplace();
  call.CallID = static_cast<int32_t>(id);
  call.Args = std::move(args);
  return call;
}

// No argument list at all, unlike the mulligan call, which carries a list with no entries.
SvCall& BattleDataContext::CreateSvCallBattleStart() { return NewCall(SvCallID::BattleStart, std::nullopt); }

SvCall& BattleDataContext::CreateSvCallOpponentMulliganEnd() {
  return NewCall(SvCallID::MulliganEnd, std::vector<int64_t>{});
}

SvCall& BattleDataContext::CreateSvCallTurnStart(int64_t activePlayerId, int64_t activeTime, int64_t totalTurn,
                                                 int64_t ownTurn) {
  return NewCall(SvCallID::TurnStart, std::vector<int64_t>{activePlayerId, activeTime, totalTurn, ownTurn});
}

SvCall& BattleDataContext::CreateSvCallTurnEnd() { return NewCall(SvCallID::TurnEnd, std::nullopt); }

SvCall& BattleDataContext::CreateSvCallEndGame(int64_t winnerPlayerId) {
  return NewCall(SvCallID::BattleEnd, std::vector<int64_t>{winnerPlayerId});
}

SvCall& BattleDataContext::CreateSvCallUViewUI() { return NewCall(SvCallID::ViewUI, std::nullopt); }

}  // namespace Vantor
