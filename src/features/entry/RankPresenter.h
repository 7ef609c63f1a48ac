#pragma once
// The rank list screen (screen type Info_Rank), opened from the profile with the master rank table, the
// player's rank id and rating. It closes with the default answer.

#include <cstdint>
#include <memory>
#include <vector>

#include "features/entry/RankView.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class RankPresenter : public UIPresenter<RankView> {
 public:
  using UIPresenter::UIPresenter;

  virtual void Setup(const std::vector<std::shared_ptr<MasterData::MRank>>& ranks, int32_t rank, int32_t ratingPoint);
  void OnLoaded(RankView& view) override;

  RankViewModel model;
};

}  // namespace Vantor
