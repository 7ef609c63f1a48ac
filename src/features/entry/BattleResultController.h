#pragma once
// Fetches a finished battle's result and opens the result screen. This form fetches nothing: it opens the
// result screen (Battle_Result) and, once that closes, goes Home.

#include <cstdint>
#include <memory>

#include "core/tree/NUIBehaviour.h"
#include "data/master/ProfileRecords.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class BattleResultController : public NUIBehaviour {
 public:
  BattleResultController(IBehaviour* parent, std::shared_ptr<MasterData::MAvatar> avatar, int32_t roomId);

  void OnUpdateState() override;

  std::shared_ptr<MasterData::MAvatar> avatar;
  int32_t roomId = 0;
  UIPresenterRef resultPresenter;

 private:
  bool m_Opened = false;
};

}  // namespace Vantor
