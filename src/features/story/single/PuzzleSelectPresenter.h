#pragma once
// The puzzle select screen (UIType Puzzle_Select): one row per master puzzle, cleared up to the player's
// progress, the next one open and the rest locked. Pressing an open or cleared puzzle starts its battle at
// once; the help pages open on the first visit and on request.

#include <cstdint>
#include <memory>

#include "core/korvet/nsFlag.h"
#include "features/story/single/PuzzleSelectView.h"
#include "platform/rx/Subject.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor::UI {

class PuzzleSelectPresenter : public UIPresenter<PuzzleSelectView> {
 public:
  static constexpr const char* kViewAsset = "UIPuzzleBattle";
  enum class Flag : int32_t { OnPressSubTutorial = 0 };
  enum class State : int32_t { SubTutorial = 0, WaitSelect = 1 };

  using UIPresenter::UIPresenter;

  // Reads the progress (0 without a progress record), builds the rows, loads and opens.
  void Setup();
  void OnLoaded(PuzzleSelectView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // A locked puzzle toasts; any other starts its battle.
  void OnPressPuzzleStage(int32_t puzzleId);

  rx::Observable<rx::Unit> OnEndAutoScroll() const { return onEndAutoScroll->AsObservable(); }
  int32_t progress() const { return m_Progress; }

  Korvet::nsFlag<Flag> m_Flag;
  std::shared_ptr<PuzzleSelectViewModel> model;

 private:
  void UpdateSubTutorial(SubState& state);

  int32_t m_Progress = 1;
  std::shared_ptr<rx::Subject<rx::Unit>> onEndAutoScroll = std::make_shared<rx::Subject<rx::Unit>>();
  ScreenAnswer m_SubTutorial;
};

}  // namespace Vantor::UI
