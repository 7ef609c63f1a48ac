#pragma once
// The beginner mission screen (Home_NewbieMission): draws the sheet of the last "mission/newbie_list"
// result, plays the stamps of the missions achieved just now, the completion of a sheet completed just now
// and the opening of the next; then the player pages, jumps to a mission's screen or closes (no answer).

#include <cstdint>
#include <memory>

#include "features/home/mission/NewbieMissionView.h"
#include "features/home/mission/NewbieMissionViewModel.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class NewbieMissionPresenter : public UIPresenter<NewbieMissionView> {
 public:
  enum class State : int32_t { Setup = 0, PlayStamp = 1, SheetComplete = 2, NextSheet = 3, End = 4 };
  static constexpr const char* kViewAsset = "UIMission_Beginner";

  using UIPresenter::UIPresenter;

  virtual void Setup(std::shared_ptr<NewbieMissionViewModel::Result> result);
  void OnLoaded(NewbieMissionView& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::shared_ptr<NewbieMissionViewModel> model;

 private:
  void OnSelectPage(int32_t page);
  void OnPressChangeSequence(int32_t missionId, int32_t sequenceId);
  void ClearJustNow();
};

}  // namespace Vantor
