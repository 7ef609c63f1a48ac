/*
 * Runs the confirmation and the result screen of a bundle receive. Both presenters work alike:
 * Setup stores the data, starts loading the view and opens, and OnLoaded later fills the view from
 * the stored data and connects its events. The confirmation reports the choice through its close
 * answer, which the receiving flow reads to go on or stop. The result screen only shows what it
 * was given and offers jumps and card details.
 */
#include "features/home/gift/GiftBundleDialogs.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "features/home/RewardUtility.h"
#include "features/home/SequenceJump.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

void SetBundleText(eng::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// The choice travels as a SystemDialog answer, so the opener must cast the close answer to that
// type before reading answerType.
UIAnswerPtr BundleAnswer(UIAnswer::SystemDialog::AnswerType type) {
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = type;
  return answer;
}

}  // namespace

// ---- confirmation

void GiftBundleConfirmScreenModalView::Setup(const std::string& itemsText) {
  SetBundleText(m_Title.get(), UI::T::_("Gift_Bundle"));
  SetBundleText(m_ReceiveText.get(), UI::T::_("Gift_BundleConfirm"));
  if (eng::ui::Text* items = m_ReceiveItemsText.get()) {
    // Switched off and on so that the layout measures the new lines.
    items->sceneObject().SetActive(false);
    items->sceneObject().SetActive(true);
    items->SetText(itemsText);
  }
  if (m_DecideButton) m_DecideButton->Setup(UI::T::_("Gift_BundleConfirmDecide"));
  if (m_CancelButton) m_CancelButton->Setup(UI::T::_("Common_Cancel"));
}

void GiftBundleConfirmScreenModalPresenter::Setup(std::vector<GiftRewardDataPtr> _rewardDatas) {
  // Stored before the load starts, because OnLoaded reads the member and not the argument.
  rewardDatas = std::move(_rewardDatas);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void GiftBundleConfirmScreenModalPresenter::OnLoaded(GiftBundleConfirmScreenModalView& view) {
  view.Setup(GetReceiveItemsText(rewardDatas));
  // The listeners hold a NodeRef and test it on each press, so a press that arrives after the
  // presenter is gone does nothing.
  NodeRef<GiftBundleConfirmScreenModalPresenter> self(this);
  view.m_OnPressDecide.AddListener([self] {
    if (auto* p = self.get()) p->Close(BundleAnswer(UIAnswer::SystemDialog::AnswerType::Select01), false);
  });
  view.m_OnPressCancel.AddListener([self] {
    if (auto* p = self.get()) p->Close(BundleAnswer(UIAnswer::SystemDialog::AnswerType::Cancel), false);
  });
}

std::string GiftBundleConfirmScreenModalPresenter::GetReceiveItemsText(const std::vector<GiftRewardDataPtr>& rewardDatas) {
  std::vector<std::shared_ptr<CommonRewardViewItemModel>> rewards;
  // Empty entries are skipped here, so the summing below gets one reward model per remaining
  // entry.
  for (const GiftRewardDataPtr& reward : rewardDatas)
    if (reward) rewards.push_back(reward->reward);
  return RewardUtility::GetReceiveItemsText(rewards);
}

// ---- result

void GiftBundleCompletionFullScreenView::Setup(const std::vector<GiftModelPtr>& giftDatas) {
  SetBundleText(m_Title.get(), UI::T::_("Gift_Bundle"));
  SetBundleText(m_ReceiveText.get(), UI::T::_("Gift_BundleComplete"));
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("Common_Close"));
  FillGiftList(m_ScrollView.get(), this, giftDatas, true, true);
}

void GiftBundleCompletionFullScreenPresenter::Setup(std::vector<GiftModelPtr> _giftDatas) {
  // As in the confirmation, the gifts must be in place before the view can finish loading.
  giftDatas = std::move(_giftDatas);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void GiftBundleCompletionFullScreenPresenter::OnLoaded(GiftBundleCompletionFullScreenView& view) {
  view.Setup(giftDatas);
  NodeRef<GiftBundleCompletionFullScreenPresenter> self(this);
  view.m_OnPressGift.AddListener([self](GiftModel& gift) {
    if (auto* p = self.get()) p->OnPressGift(gift);
  });
  view.m_OnPressCard.AddListener([self](CardDetailViewModel& model) {
    if (auto* p = self.get()) {
      Debug::Log("カード選択");
      // Only keeps the card on the presenter; opening the detail is left to the shared card dialog
      // base, which uses the flag hooks overridden in the header.
      p->KeepCard(model);
    }
  });
  view.m_OnPressClose.AddListener(WeakClose(self));
}

void GiftBundleCompletionFullScreenPresenter::OnPressGift(const GiftModel& gift) {
  // A gift without reward data has no sequence of its own, so its button leads to Home.
  const SequenceType target = gift.rewardData ? gift.rewardData->GetRewardSequence() : SequenceType::Home;
  SequenceJump::Jump(vm(), target, true);
}

}  // namespace Vantor
