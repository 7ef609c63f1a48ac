/*
 * Fills mission rows and runs the dialogs for changing a mission and receiving all rewards. A
 * presenter's Setup stores its data, starts loading the view and opens; OnLoaded later fills the
 * view and connects its events. A press travels from the row or list item through the view to the
 * presenter, which closes with an answer, jumps to another screen or takes the card's model.
 * Listeners reach their owner through a reference they test at the time of the press, so a press
 * after the owner is gone does nothing.
 */
#include "features/home/mission/MissionDialogs.h"

#include <array>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/home/RewardUtility.h"
#include "features/home/SequenceJump.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

// Accepts a null widget, so callers can pass a view's optional text without testing it.
void SetMissionText(eng::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void ShowMissionPart(eng::SceneObject* part, bool on) {
  if (part) part->SetActive(on);
}

// A card reward's detail model; none for any other reward.
std::optional<CardDetailViewModel> CardModelOf(const std::shared_ptr<MissionRewardData>& reward) {
  const auto& model = reward ? reward->reward1 : nullptr;
  if (!model || model->rewardType != RewardType::CARD) return std::nullopt;
  return CardDetailViewModel::Build(model->rewardId, ConstDefines::CardDisplayType::Type_03, false);
}

// The answer a confirmation closes with: Select01 for the decide button, Cancel for the cancel
// button.
UIAnswerPtr DialogAnswer(UIAnswer::SystemDialog::AnswerType type) {
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = type;
  return answer;
}

}  // namespace

// ---- row presentation

std::string MissionScrollCellData::GetItemName() const {
  return mission && mission->rewardData() ? mission->rewardData()->GetItemName() : std::string();
}

void MissionScrollViewItemDispData::Setup(IBehaviour* parent, const MissionScrollCellData& cell) {
  // Stored before the null check, because the press handlers and UpdateTimeLimit read m_Data: a
  // cell without a mission silences them all.
  m_Data = cell;
  const IMissionModel* mission = cell.mission.get();
  if (!mission) return;
  const auto& record = mission->missionData();
  // A missing record counts as no progress. The bar below divides as floats, so 3 of 4 gives 0.75
  // where integer division would give 0; progress beyond the target is not capped here.
  const int32_t progress = record ? record->num : 0;
  const int32_t target = mission->num();
  const auto& reward = mission->rewardData();
  SetMissionText(m_Description.get(), mission->description());
  SetMissionText(m_MissionNo.get(), UI::T::_("Mission_No", {record ? record->id : 0}));
  if (m_MissionDate) {
    const TimeData created = TimeData::CreateTimeData(static_cast<int64_t>(record ? record->created_at_unix : 0));
    m_MissionDate->SetText(UI::T::_("Mission_CreatedDate", {created.Month, created.Day}));
  }
  // A target of 0 or less shows an empty bar.
  if (m_Slider) m_Slider->SetValue(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0.0f);
  SetMissionText(m_Progress.get(), UI::T::_("Mission_Progress", {progress, target}));
  if (m_RewardItem) m_RewardItem->Setup(parent, reward ? reward->reward1 : nullptr);
  SetMissionText(m_RewardName.get(), cell.GetItemName());
  SetMissionText(m_RewardNum.get(),
                 UI::T::_("Mission_ItemAmount", {reward && reward->reward1 ? reward->reward1->num : 0}));
  // Works from m_Data, not from the cell parameter, so it depends on the assignment at the top.
  UpdateTimeLimit();
  ShowMissionPart(m_NewObject.get(), record && record->is_new);
  const bool alert = reward && reward->IsLimitOverWhenReceived();
  ShowMissionPart(m_AlertObject.get(), alert);
  // The text is written only when the warning shows; otherwise its parent object is switched off
  // or left absent.
  if (alert) SetMissionText(m_AlertText.get(), UI::T::_("Mission_AlertCardOver"));
  SetMissionText(m_ChangeSequence.get(), SequenceTypeExtension::GetNextSequenceText(mission->sequence()));
  if (m_ChangeButton) {
    m_ChangeButton->Setup(UI::T::_("Mission_Change"));
    // The change confirmation passes canChange as false, so its row shows this button grayed.
    m_ChangeButton->SetGrayScale(!cell.canChange);
  }
  if (m_ReceiveButton) m_ReceiveButton->Setup(UI::T::_("Mission_Receive"));
}

// Kept apart from Setup so that the remaining time can be refreshed without filling the whole row
// again.
void MissionScrollViewItemDispData::UpdateTimeLimit() {
  if (!m_TimeLimit || !m_Data.mission) return;
  m_TimeLimit->SetText(TimeLimitText(m_Data.mission->end_at_unix(), TimeData::NowTimestamp()));
}

// Shows only the largest whole unit, rounded down: 90000 seconds left reads as 1 day, 7199 as 1
// hour and 3599 as 59 minutes.
std::string MissionScrollViewItemDispData::TimeLimitText(int64_t end, int64_t now) {
  const int64_t remaining = end - now;
  if (remaining >= 86400) return UI::T::_("Mission_TimeLimitDay", {remaining / 86400});
  if (remaining >= 3600) return UI::T::_("Mission_TimeLimitHour", {remaining / 3600});
  // The clamp covers a window that has already ended: 120 seconds past gives -2 before it and 0
  // after. The last 59 seconds also read as 0.
  return UI::T::_("Mission_TimeLimitMinute", {std::max<int64_t>(0, remaining / 60)});
}

// Listeners take the data by non-const reference, hence the local object. A row without a mission
// raises nothing.
void MissionScrollViewItemDispData::RaiseMission(UIEvent::MissionActionType type) {
  if (!m_Data.mission) return;
  UIEvent::MissionActionData data;
  data.mission = m_Data.mission;
  data.actionType = type;
  m_OnPressMission.Invoke(data);
}

void MissionScrollViewItemDispData::OnPressCard() {
  if (!m_Data.mission) return;
  // The detail model is built at the press rather than in Setup, and a reward that is not a card
  // raises no event.
  if (auto model = CardModelOf(m_Data.mission->rewardData())) m_OnPressCard.Invoke(*model);
}

// ---- card detail of the dialogs

bool OpenCardDetailAt(VM* vm, ConstDefines::CardDetailPlace place, std::shared_ptr<CardDetailViewModel> model,
                      std::function<void()> onClosed) {
  UIController* controller = vm ? vm->uiController.get() : nullptr;
  IUIPresenter* screen = controller ? controller->Create(UIType::Card_Detail, false) : nullptr;
  // On false onClosed has not been connected and will not be called, so the caller must not wait
  // for it.
  if (!screen) return false;
  // Connected before the screen is set up, so a close during Setup is not missed.
  screen->onClose().AddListener([onClosed = std::move(onClosed)](const UIAnswerPtr&) {
    if (onClosed) onClosed();
  });
  if (auto* detail = dynamic_cast<CardDetailPresenter*>(screen))
    detail->Setup(place, std::move(model));
  return true;
}

// Made to be called repeatedly, with entered true on the call that starts the step; returns true
// once the step is over.
bool CardDetailStep::Run(bool entered, VM* vm, ConstDefines::CardDetailPlace place,
                         std::shared_ptr<CardDetailViewModel> model) {
  if (entered) {
    // A new flag for each entry, so a screen left from an earlier entry cannot finish this one.
    // The listener shares ownership of the flag and can still set it after the step itself is
    // gone.
    m_Closed = std::make_shared<bool>(false);
    // A screen that could not be opened will not report a close, so the step ends at once instead
    // of waiting forever.
    if (!OpenCardDetailAt(vm, place, std::move(model), [closed = m_Closed] { *closed = true; })) return true;
  }
  // Without a flag the step was never entered, which counts as finished.
  return !m_Closed || *m_Closed;
}

// ---- change confirmation

void MissionChangeConfirmScreenModalView::Setup(const MissionScrollCellData& cell) {
  MissionScrollViewItemDispData* row = m_DispData.get();
  if (!row) return;
  row->Setup(this, cell);
  eng::Ref<MissionChangeConfirmScreenModalView> self(this);
  // Cleared first so that a second Setup does not stack listeners; otherwise one press would be
  // passed on twice.
  row->m_OnPressMission.RemoveAllListeners();
  row->m_OnPressMission.AddListener([self](UIEvent::MissionActionData& data) {
    if (self) self->m_OnPressMission.Invoke(data);
  });
  row->m_OnPressCard.RemoveAllListeners();
  row->m_OnPressCard.AddListener([self](CardDetailViewModel& model) {
    if (self) self->m_OnPressCard.Invoke(model);
  });
}

void MissionChangeConfirmScreenModalPresenter::Setup(MissionModelPtr _mission) {
  // The mission is stored before loading starts, because OnLoaded reads it. The other two
  // presenters' Setup methods keep the same order.
  mission = std::move(_mission);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void MissionChangeConfirmScreenModalPresenter::OnLoaded(MissionChangeConfirmScreenModalView& view) {
  view.Setup(MissionScrollCellData{mission, false});
  NodeRef<MissionChangeConfirmScreenModalPresenter> self(this);
  view.m_OnPressDecide.AddListener([self] {
    if (auto* p = self.get()) p->Close(DialogAnswer(UIAnswer::SystemDialog::AnswerType::Select01), false);
  });
  view.m_OnPressCancel.AddListener([self] {
    if (auto* p = self.get()) p->Close(DialogAnswer(UIAnswer::SystemDialog::AnswerType::Cancel), false);
  });
  // Only the row's jump and card act here; its receive and change buttons do nothing.
  view.m_OnPressMission.AddListener([self](UIEvent::MissionActionData& data) {
    auto* p = self.get();
    // The row raises the same event for every action type, so the type is tested here to let only
    // the jump through.
    if (!p || data.actionType != UIEvent::MissionActionType::Sequence || !data.mission) return;
    SequenceJump::Jump(p->vm(), data.mission->sequence(), true);
  });
  view.m_OnPressCard.AddListener([self](CardDetailViewModel& model) {
    if (auto* p = self.get()) p->KeepCard(model);
  });
}

// ---- receive-all confirmation

void MissionReceiveAllConfirmScreenModalPresenter::Setup(std::vector<std::shared_ptr<MissionRewardData>> _rewardDatas) {
  rewardDatas = std::move(_rewardDatas);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void MissionReceiveAllConfirmScreenModalPresenter::OnLoaded(MissionReceiveAllConfirmScreenModalView& view) {
  SetMissionText(view.m_Title.get(), UI::T::_("Mission_ReceiveAll"));
  SetMissionText(view.m_ReceiveText.get(), UI::T::_("Mission_ReceiveAllConfirm"));
  SetMissionText(view.m_DecideButtonText.get(), UI::T::_("Mission_ReceiveAllConfirmDecide"));
  // When opened from MissionReceiveAllState the rewards are already converted, so the summary
  // names the item in place of cards over the limit.
  SetMissionText(view.m_ReceiveItemsText.get(), BuildSummary(rewardDatas));
  NodeRef<MissionReceiveAllConfirmScreenModalPresenter> self(this);
  view.m_OnPressDecide.AddListener([self] {
    if (auto* p = self.get()) p->Close(DialogAnswer(UIAnswer::SystemDialog::AnswerType::Select01), false);
  });
  view.m_OnPressCancel.AddListener([self] {
    if (auto* p = self.get()) p->Close(DialogAnswer(UIAnswer::SystemDialog::AnswerType::Cancel), false);
  });
}

std::string MissionReceiveAllConfirmScreenModalPresenter::BuildSummary(
    const std::vector<std::shared_ptr<MissionRewardData>>& rewardDatas) {
  // Only null reward objects are dropped; a reward object whose reward1 is null still adds a null
  // entry to the list.
  std::vector<std::shared_ptr<CommonRewardViewItemModel>> rewards;
  for (const auto& reward : rewardDatas)
    if (reward) rewards.push_back(reward->reward1);
  return RewardUtility::GetReceiveItemsText(rewards);
}

// ---- receive-all result

void MissionReceiveAllCompletionScrollViewItem::OnSetup(const MissionReceiveAllCompletionScrollCellData& data) {
  const auto& reward = data.rewardData;
  const auto& model = reward ? reward->reward1 : nullptr;
  if (m_RewardItem) m_RewardItem->Setup(this, model);
  SetMissionText(m_RewardName.get(), reward ? reward->GetItemName() : std::string());
  SetMissionText(m_RewardNum.get(), UI::T::_("Mission_ItemAmount", {model ? model->num : 0}));
  SetMissionText(m_ChangeSequence.get(), SequenceTypeExtension::GetNextSequenceText(
                                             reward ? reward->GetRewardSequence() : SequenceType::Home));
}

void MissionReceiveAllCompletionScrollViewItem::OnPressReward() {
  // The reward is read from the item's current cell at the press, so the listeners stay right when
  // the item is given other data.
  if (const auto& reward = data().rewardData) m_OnPressReward.Invoke(*reward);
}

void MissionReceiveAllCompletionScrollViewItem::OnPressCard() {
  if (auto model = CardModelOf(data().rewardData)) m_OnPressCard.Invoke(*model);
}

// Adds listeners without clearing old ones, unlike the change confirmation's Setup, so it must run
// once per item; running it twice would double each press.
void MissionReceiveAllCompletionScrollView::OnCreateUIItem(MissionReceiveAllCompletionScrollViewItem* item) {
  eng::Ref<MissionReceiveAllCompletionScrollView> self(this);
  item->m_OnPressReward.AddListener([self](MissionRewardData& reward) {
    if (self) self->m_OnPressReward.Invoke(reward);
  });
  item->m_OnPressCard.AddListener([self](CardDetailViewModel& model) {
    if (self) self->m_OnPressCard.Invoke(model);
  });
}

void MissionReceiveAllCompletionFullScreenView::Setup(const std::vector<std::shared_ptr<MissionRewardData>>& rewardDatas) {
  MissionReceiveAllCompletionScrollView* list = m_ScrollView.get();
  if (!list) return;
  // An empty result takes its own path through Reset and builds no cells.
  if (rewardDatas.empty()) {
    list->Reset(true, "");
    return;
  }
  std::vector<MissionReceiveAllCompletionScrollCellData> cells;
  // Null rewards are kept as cells, since OnSetup copes with them, so the row count equals the
  // number of rewards.
  for (const auto& reward : rewardDatas) cells.push_back({reward});
  list->Setup(this, cells);
}

void MissionReceiveAllCompletionFullScreenPresenter::Setup(std::vector<std::shared_ptr<MissionRewardData>> _rewardDatas,
                                                           std::vector<int32_t> _unrecieved_ids) {
  rewardDatas = std::move(_rewardDatas);
  unrecieved_ids = std::move(_unrecieved_ids);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void MissionReceiveAllCompletionFullScreenPresenter::OnLoaded(MissionReceiveAllCompletionFullScreenView& view) {
  // The list is filled from the rewards stored by Setup, one row for each, without filtering.
  view.Setup(rewardDatas);
  NodeRef<MissionReceiveAllCompletionFullScreenPresenter> self(this);
  view.m_OnPressReward.AddListener([self](MissionRewardData& reward) {
    // The target comes from the reward itself, not from the mission's sequence as in the change
    // confirmation, because these cells carry no mission.
    if (auto* p = self.get()) SequenceJump::Jump(p->vm(), reward.GetRewardSequence(), true);
  });
  view.m_OnPressCard.AddListener([self](CardDetailViewModel& model) {
    if (auto* p = self.get()) p->KeepCard(model);
  });
  view.m_OnPressClose.AddListener(WeakClose(self));
}

}  // namespace Vantor
