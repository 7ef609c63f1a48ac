#pragma once
// A missions-screen row's presentation, and the three dialogs of the mission calls: the change confirmation
// (the row with its change button greyed), the receive-all confirmation with its summary of rewards, and the
// receive-all result list.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardDetailViewModel.h"
#include "core/app/VM.h"
#include "core/korvet/nsFlag.h"
#include "features/home/mission/IMissionModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonRewardViewItem.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

class VM;

// One row of a missions list.
struct MissionScrollCellData {
  MissionModelPtr mission;
  bool canChange = false;

  // The reward's display name.
  std::string GetItemName() const;
  bool operator==(const MissionScrollCellData&) const = default;
};

// One presentation of a row (waiting reward, received, in progress): each part is filled when the layout
// has it.
class MissionScrollViewItemDispData : public eng::ComponentT<MissionScrollViewItemDispData, UIBaseBehaviour> {
 public:
  MissionScrollViewItemDispData() = default;
  MissionScrollViewItemDispData(const MissionScrollViewItemDispData& other) = default;

  void Setup(IBehaviour* parent, const MissionScrollCellData& cell);
  // The remaining time of the row's window from now on the server clock.
  void UpdateTimeLimit();
  // "Mission_TimeLimitDay" with whole days, else "Mission_TimeLimitHour" with whole hours, else
  // "Mission_TimeLimitMinute" with the minutes, never below 0.
  static std::string TimeLimitText(int64_t end, int64_t now);

  void OnPressReceive() { RaiseMission(UIEvent::MissionActionType::Receive); }
  void OnPressSequence() { RaiseMission(UIEvent::MissionActionType::Sequence); }
  void OnPressChange() { RaiseMission(UIEvent::MissionActionType::Change); }
  // Only for a card reward: its detail model.
  void OnPressCard();

  const MissionScrollCellData& data() const { return m_Data; }

  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<eng::ui::Text> m_MissionNo;
  eng::Ref<eng::ui::Text> m_MissionDate;
  eng::Ref<eng::ui::Slider> m_Slider;
  eng::Ref<eng::ui::Text> m_Progress;
  eng::Ref<CommonRewardViewItem> m_RewardItem;
  eng::Ref<eng::ui::Text> m_RewardName;
  eng::Ref<eng::ui::Text> m_RewardNum;
  eng::Ref<eng::ui::Text> m_TimeLimit;
  eng::Ref<eng::SceneObject> m_NewObject;
  eng::Ref<eng::SceneObject> m_AlertObject;
  eng::Ref<eng::ui::Text> m_AlertText;
  eng::Ref<eng::ui::Text> m_ChangeSequence;
  eng::Ref<CommonButtonViewItem> m_ChangeButton;
  eng::Ref<CommonButtonViewItem> m_ReceiveButton;
  UIEvent::OnPressMission m_OnPressMission;
  UIEvent::OnPressCard m_OnPressCard;

 private:
  void RaiseMission(UIEvent::MissionActionType type);
  MissionScrollCellData m_Data;
};

// Opens the card detail of a reward at `place` (no further cards); `onClosed` runs when it closes. False when
// the screen cannot be made.
bool OpenCardDetailAt(VM* vm, ConstDefines::CardDetailPlace place, std::shared_ptr<CardDetailViewModel> model,
                      std::function<void()> onClosed);

// The card-detail step of a screen's state machine: the detail opens on entering; done once it has closed
// or when it cannot be made.
class CardDetailStep {
 public:
  bool Run(bool entered, VM* vm, ConstDefines::CardDetailPlace place, std::shared_ptr<CardDetailViewModel> model);

 private:
  std::shared_ptr<bool> m_Closed;
};

// The card detail of a dialog's card reward: WaitSelect takes the card press, CardDetail waits for the detail.
template <class V>
class MissionCardDialogPresenter : public UIPresenter<V> {
 public:
  enum class State : int32_t { WaitSelect = 0, CardDetail = 1 };
  using UIPresenter<V>::UIPresenter;

  void OnUpdateSelect(SubState& state) override;

  std::shared_ptr<CardDetailViewModel> cardDetailViewModel;

 protected:
  // Keeps the card and raises the card press.
  void KeepCard(const CardDetailViewModel& model);
  virtual void RaiseCardPress() = 0;
  virtual bool TakeCardPress() = 0;

 private:
  CardDetailStep m_DetailStep;
};

template <class V>
void MissionCardDialogPresenter<V>::KeepCard(const CardDetailViewModel& model) {
  cardDetailViewModel = std::make_shared<CardDetailViewModel>(model);
  RaiseCardPress();
}

template <class V>
void MissionCardDialogPresenter<V>::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (TakeCardPress()) state.SetState(static_cast<int>(State::CardDetail), true);
      break;
    case State::CardDetail:
      if (m_DetailStep.Run(state.IsOnEnter(), this->vm(), ConstDefines::CardDetailPlace::MISSION, cardDetailViewModel))
        state.SetState(static_cast<int>(State::WaitSelect));
      break;
  }
}

// ---- change confirmation

class MissionChangeConfirmScreenModalView : public eng::ComponentT<MissionChangeConfirmScreenModalView, ViewBase> {
 public:
  void Setup(const MissionScrollCellData& cell);
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<MissionScrollViewItemDispData> m_DispData;
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressCancel m_OnPressCancel;
  UIEvent::OnPressMission m_OnPressMission;
  UIEvent::OnPressCard m_OnPressCard;
};

enum class MissionChangeFlag : int32_t { OnPressCard = 0 };

class MissionChangeConfirmScreenModalPresenter : public MissionCardDialogPresenter<MissionChangeConfirmScreenModalView> {
 public:
  static constexpr const char* kViewAsset = "UIMission_ChangeConfirm_ScreenModal";
  using MissionCardDialogPresenter::MissionCardDialogPresenter;

  // Decide answers SystemDialog Select01, cancel Cancel.
  virtual void Setup(MissionModelPtr mission);
  void OnLoaded(MissionChangeConfirmScreenModalView& view) override;

  MissionModelPtr mission;
  Korvet::nsFlag<MissionChangeFlag> missionChangeFlag;

 protected:
  void RaiseCardPress() override { missionChangeFlag.AddFlag(MissionChangeFlag::OnPressCard); }
  bool TakeCardPress() override { return missionChangeFlag.OneTimeFlag(MissionChangeFlag::OnPressCard); }
};

// ---- receive-all confirmation

class MissionReceiveAllConfirmScreenModalView
    : public eng::ComponentT<MissionReceiveAllConfirmScreenModalView, ViewBase> {
 public:
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_ReceiveText;
  eng::Ref<eng::ui::Text> m_ReceiveItemsText;
  eng::Ref<eng::ui::Text> m_DecideButtonText;
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressCancel m_OnPressCancel;
};

class MissionReceiveAllConfirmScreenModalPresenter : public UIPresenter<MissionReceiveAllConfirmScreenModalView> {
 public:
  static constexpr const char* kViewAsset = "UIMission_BundleConfirm_ScreenModal";
  using UIPresenter::UIPresenter;

  // Decide answers SystemDialog Select01, cancel Cancel.
  virtual void Setup(std::vector<std::shared_ptr<MissionRewardData>> rewardDatas);
  void OnLoaded(MissionReceiveAllConfirmScreenModalView& view) override;

  // The amounts summed into ten categories (items 1001, 2001, 3001, then each other kind, then the rest), one
  // "Gift_ItemName" line per category above 0, joined by "\n".
  static std::string BuildSummary(const std::vector<std::shared_ptr<MissionRewardData>>& rewardDatas);

  std::vector<std::shared_ptr<MissionRewardData>> rewardDatas;
};

// ---- receive-all result

struct MissionReceiveAllCompletionScrollCellData {
  std::shared_ptr<MissionRewardData> rewardData;
  bool operator==(const MissionReceiveAllCompletionScrollCellData&) const = default;
};

class MissionReceiveAllCompletionScrollViewItem
    : public eng::ComponentT<MissionReceiveAllCompletionScrollViewItem,
                             ScrollItemBase<MissionReceiveAllCompletionScrollCellData>> {
 public:
  void OnSetup(const MissionReceiveAllCompletionScrollCellData& data) override;
  // Bound to the row's jump button.
  void OnPressReward();
  // Bound to the reward's picture: only for a card.
  void OnPressCard();

  eng::Ref<CommonRewardViewItem> m_RewardItem;
  eng::Ref<eng::ui::Text> m_RewardName;
  eng::Ref<eng::ui::Text> m_RewardNum;
  eng::Ref<eng::ui::Text> m_ChangeSequence;
  UIEvent::OnPressMissionReward m_OnPressReward;
  UIEvent::OnPressCard m_OnPressCard;
};

class MissionReceiveAllCompletionScrollView
    : public eng::ComponentT<MissionReceiveAllCompletionScrollView,
                             ScrollViewBase<MissionReceiveAllCompletionScrollViewItem,
                                            MissionReceiveAllCompletionScrollCellData>> {
 public:
  UIEvent::OnPressMissionReward m_OnPressReward;
  UIEvent::OnPressCard m_OnPressCard;

 protected:
  void OnCreateUIItem(MissionReceiveAllCompletionScrollViewItem* item) override;
};

class MissionReceiveAllCompletionFullScreenView
    : public eng::ComponentT<MissionReceiveAllCompletionFullScreenView, ViewBase> {
 public:
  // One row per reward in order; none: the list emptied with its notice.
  void Setup(const std::vector<std::shared_ptr<MissionRewardData>>& rewardDatas);
  void OnPressReward(MissionRewardData& reward) { m_OnPressReward.Invoke(reward); }
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<MissionReceiveAllCompletionScrollView> m_ScrollView;
  UIEvent::OnPressMissionReward m_OnPressReward;
  UIEvent::OnPressCard m_OnPressCard;
  UIEvent::OnPressClose m_OnPressClose;
};

enum class MissionReceiveFlag : int32_t { OnPressMissionReceiveCard = 0 };

class MissionReceiveAllCompletionFullScreenPresenter
    : public MissionCardDialogPresenter<MissionReceiveAllCompletionFullScreenView> {
 public:
  static constexpr const char* kViewAsset = "UIMission_AllCompletion_FullScreen";
  using MissionCardDialogPresenter::MissionCardDialogPresenter;

  // Closes with no answer.
  virtual void Setup(std::vector<std::shared_ptr<MissionRewardData>> rewardDatas, std::vector<int32_t> unrecieved_ids);
  void OnLoaded(MissionReceiveAllCompletionFullScreenView& view) override;

  std::vector<std::shared_ptr<MissionRewardData>> rewardDatas;
  std::vector<int32_t> unrecieved_ids;
  Korvet::nsFlag<MissionReceiveFlag> missionReceiveFlag;

 protected:
  void RaiseCardPress() override { missionReceiveFlag.AddFlag(MissionReceiveFlag::OnPressMissionReceiveCard); }
  bool TakeCardPress() override { return missionReceiveFlag.OneTimeFlag(MissionReceiveFlag::OnPressMissionReceiveCard); }
};

}  // namespace Vantor
