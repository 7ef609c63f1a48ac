#pragma once
// After a battle against the battle server: fetches "battle/result", fills the result screen's model and
// opens the result screen. A room battle's result also names the room of the rematch, which is written into
// the room lobby's request. It lives under the VM, not the battle scene, and is never killed by the flow.

#include <cstdint>
#include <memory>

#include "core/tree/NUIBehaviour.h"
#include "data/master/ProfileRecords.h"
#include "features/entry/BattleResultConnectionStates.h"
#include "features/entry/BattleResultViewModel.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class BattleResultController : public NUIBehaviour {
 public:
  enum class State : int32_t { Fetch = 0, Open = 1 };

  BattleResultController(IBehaviour* parent, std::shared_ptr<MasterData::MAvatar> avatar, int32_t roomId);

  void OnUpdateState() override;

  // Fills `model` from a result by its battle mode; a room result also rewrites the lobby request.
  void Fill(const BattleResult::Result& result);

  std::shared_ptr<MasterData::MAvatar> avatar;
  int32_t roomId = 0;
  NodeRef<FetchBattleResult> fetchResult;
  UIPresenterRef resultPresenter;
  std::shared_ptr<BattleResultViewModel> viewModel;

 private:
  void FillRoom(const BattleResult::Result& result);
  void OnFetchFailed();

  bool m_Retried = false;
};

}  // namespace Vantor
