/*
 * Drives a direction action from its first update to its removal. SetupManagers copies the
 * managers and picks one side's presenter; entering WaitPlay calls OnPlay once, and the update
 * then polls IsPlayDone until Complete kills the node, which is what IsCompleted reports. The
 * manager pointers are raw and may be null, so Play and AddLog drop their argument when their
 * manager is absent.
 */
#include "battle/direction/actions/DirectionAction.h"

#include <utility>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/Interpreter.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleLogManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

DirectionActionManagers DirectionActionManagers::Of(const Interpreter& interpreter) {
  DirectionActionManagers m;
  m.dataManager = interpreter.dataManager;
  m.cardActionManager = interpreter.cardActionManager;
  m.fieldManager = interpreter.fieldManager;
  m.logManager = interpreter.logManager;
  m.uiPresenter = interpreter.uiPresenter;
  m.ownPresenter = interpreter.playerPresenter;
  m.opponentPresenter = interpreter.opponentPresenter;
  return m;
}

bool DirectionActionManagers::IsLocal(int32_t playerId) const { return dataManager && dataManager->IsPlayer(playerId); }

// Without a data manager IsLocal is false for every id, so even the local player's id gets the
// opponent's presenter.
BattlePlayerPresenter* DirectionActionManagers::SideOf(int32_t playerId) const {
  return IsLocal(playerId) ? ownPresenter : opponentPresenter;
}

void DirectionAction::SetupManagers(const DirectionActionManagers& m, int32_t playerId) {
  managers = m;
  dataManager = m.dataManager;
  cardActionManager = m.cardActionManager;
  fieldManager = m.fieldManager;
  logManager = m.logManager;
  playerPresenter = m.SideOf(playerId);
}

void DirectionAction::OnUpdateState() {
  SubState& s = state();
  if (!s.IsState(static_cast<int32_t>(State::WaitPlay))) return;
  if (s.IsOnEnter()) OnPlay();
  // OnPlay may have completed the action itself, hence the kill check before completing again.
  // Without a card action manager this passes in the same update that ran OnPlay.
  if (!IsKilled() && IsPlayDone()) Complete();
}

bool DirectionAction::IsPlayDone() const { return !cardActionManager || cardActionManager->IsDone(); }

void DirectionAction::Complete() {
  Kill();
  state().Term();
}

void DirectionAction::Play(std::shared_ptr<IBattleCardActionData> record) const {
  if (cardActionManager) cardActionManager->Play(std::move(record));
}

void DirectionAction::AddLog(BattleLog log) const {
  if (logManager) logManager->AddBattleLog(std::move(log));
}

// The raw pointer is owned by m_Looked and lasts only until the next call replaces it. A missing
// master card warns just like a missing cemetery record.
const ICard* DirectionAction::CemeteryCard(int32_t playerId, int32_t uid) const {
  const std::optional<CemeteryCardData> record =
      dataManager ? dataManager->FindCemeteryCardData(playerId, uid) : std::nullopt;
  const auto master = record ? MasterDataManager::MasterDataSet() : nullptr;
  m_Looked = master ? master->GetCard(record->CardId) : nullptr;
  if (!m_Looked)
    Debug::LogWarning(Korvet::Format("No cemetery card of uid {0} of player {1} for the hand-over line", uid, playerId));
  return m_Looked.get();
}

}  // namespace Vantor
