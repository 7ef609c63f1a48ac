#pragma once
// The puzzle mission overlay (UIType Puzzle_Mission) shown over a puzzle battle's first turn: the puzzle's
// title and victory condition. It closes by its button or by itself after 30 s.

#include <memory>
#include <string>

#include "data/master/PracticeRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace Vantor::UI {

struct PuzzleMissionViewModel {
  std::string title;
  // Empty when the puzzle's victory condition has no record.
  std::string condition;
};

class PuzzleMissionView : public eng::ComponentT<PuzzleMissionView, AnimatorView> {
 public:
  void Setup(const PuzzleMissionViewModel& model);
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::ui::Text* titleText() const { return m_TitleText.get(); }
  eng::ui::Text* conditionText() const { return m_ConditionText.get(); }
  UIEvent::OnPressClose& onPressClose() { return m_OnPressClose; }

  eng::Ref<eng::ui::Text> m_TitleText;
  eng::Ref<eng::ui::Text> m_ConditionText;
  UIEvent::OnPressClose m_OnPressClose;
};

class PuzzleMissionPresenter : public UIPresenter<PuzzleMissionView> {
 public:
  static constexpr const char* kViewAsset = "Battle_UIPuzzleBattleMission";
  static constexpr float kShowSeconds = 30.0f;

  using UIPresenter::UIPresenter;

  void Setup(const MasterData::MPuzzle& puzzle);
  void OnLoaded(PuzzleMissionView& view) override;
  // State 0 waits out the showing time, state 1 closes.
  void OnUpdateSelect(SubState& state) override;

  PuzzleMissionViewModel model;
};

}  // namespace Vantor::UI
