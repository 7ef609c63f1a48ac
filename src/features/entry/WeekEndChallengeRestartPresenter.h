#pragma once
// The restart dialog of the weekend challenge (UIType WeekEndChallenge_Restart): the restart items owned and
// left after paying, why the restart is not possible, and "wec/reset" with its toast. It always closes
// without an answer; the top screen rebuilds its model afterwards.

#include <cstdint>
#include <memory>

#include "core/korvet/MaskFlag.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonScreenModalViewItem.h"

namespace Vantor {

class WeekEndChallengeViewModel;
class WeekEndChallengeResetConnectionState;

class WeekEndChallengeRestartView : public eng::ComponentT<WeekEndChallengeRestartView, AnimatorView> {
 public:
  void Setup(const WeekEndChallengeViewModel& viewModel);
  // The restart (decide) button's interactivity.
  void SetResetInteractable(bool interactable);
  bool IsResetInteractable() const;

  // Bound to the buttons on the asset.
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressReset() { m_OnPressReset.Invoke(); }

  eng::Ref<CommonScreenModalViewItem> m_ModalItem;
  eng::Ref<eng::ui::Text> m_HasItem;
  eng::Ref<eng::ui::Text> m_AfterItem;
  eng::Ref<eng::ui::Text> m_CanNotBuyText;
  UIEvent::OnPressClose m_OnPressClose;
  UIEvent::OnPressReset m_OnPressReset;
};

class WeekEndChallengeRestartPresenter : public UIPresenter<WeekEndChallengeRestartView> {
 public:
  static constexpr const char* kViewAsset = "UIWeekly_BuyContinue_ScreenModal";
  enum class Flag : uint32_t { None = 0, WaitReset = 1 };
  using WeekEndChallengeeRestartPresenterFlag = Korvet::MaskFlag<Flag>;
  enum class State : int32_t { WaitTap = 0, WaitReset = 1 };

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<WeekEndChallengeViewModel> viewModel);
  void OnLoaded(WeekEndChallengeRestartView& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::shared_ptr<WeekEndChallengeViewModel> viewModel;
  NodeRef<WeekEndChallengeResetConnectionState> connectionState;
  WeekEndChallengeeRestartPresenterFlag flag;

 private:
  // Once the reset is asked for, only the result toast closes the dialog.
  bool Busy() { return flag.HasFlag(Flag::WaitReset) || connectionState.get() != nullptr; }
  void OnPressReset();
  void ResultToast(bool succeeded);
};

}  // namespace Vantor
