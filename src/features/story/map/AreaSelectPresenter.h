#pragma once
// The area select screen of one world (UIType Area_Select): pages through the opened areas, follows the
// carousel's centred stage, opens a stage's detail screen or its reward card's detail, and tells the map
// of every change so that its camera follows. The first visit of a fully cleared main-story world shows a
// one-time dialog.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/korvet/MaskFlag.h"
#include "data/master/MCard.h"
#include "features/story/MapControllData.h"
#include "features/story/map/AreaSelectView.h"
#include "features/story/map/MapViewModel.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor::UI {

class AreaSelectPresenter : public UIPresenter<AreaSelectView> {
 public:
  enum class State : int32_t { WaitSelect = 0, StageDetail = 1, CardDetail = 2, LastStageClear = 3 };
  enum class Flag : uint32_t { None = 0, OnPressStage = 1, OnPressCardDetail = 2, OnLastStageClear = 4 };
  using AreaSelectPresenterFlag = Korvet::MaskFlag<Flag>;

  using UIPresenter::UIPresenter;

  // Keeps both, selects the latest stage, loads the world's area selector and opens.
  void Setup(std::shared_ptr<WorldViewModel> world, StoryProgressModel progress);
  void OnLoaded(AreaSelectView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // Publishes the selection to the map.
  void Notity(MapControllData::Event type);

  bool IsLastStageClear() const;
  int32_t GetLastStageIndex() const;
  int32_t GetAreaClearStageIndex() const;
  void SetLatest(AreaSelectView& view);
  // The opened area indexes, ascending.
  std::vector<int32_t> AreaIndexes() const;

  std::shared_ptr<WorldViewModel> worldViewModel;
  StoryProgressModel progress;
  int32_t selectAreaIndex = 0;
  int32_t maxAreaIndex = 0;
  int32_t selectStageIndex = 0;
  std::shared_ptr<MasterData::MCard> selectCard;
  AreaSelectPresenterFlag flag;

 private:
  std::shared_ptr<AreaViewModel> SelectedArea() const;
  void SelectLatestArea();
  void ShowPage(AreaSelectView& view);
  void Page(UIEvent::PageAction action);
  void RememberLastStageClear();
  void OpenStageDetail();
  void OpenCardDetail();
  void OpenLastStageClear();
  void BackToWaitSelect();
};

}  // namespace Vantor::UI
