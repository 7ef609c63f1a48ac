#pragma once
// The two screens of receiving every gift at once: the confirmation of what they sum to by kind, and the
// result list whose rows lead to where each reward is used.

#include <cstdint>
#include <string>
#include <vector>

#include "core/korvet/nsFlag.h"
#include "features/home/gift/GiftModel.h"
#include "features/home/gift/GiftView.h"
#include "features/home/mission/MissionDialogs.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class GiftBundleConfirmScreenModalView : public eng::ComponentT<GiftBundleConfirmScreenModalView, ViewBase> {
 public:
  void Setup(const std::string& itemsText);
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_ReceiveText;
  eng::Ref<eng::ui::Text> m_ReceiveItemsText;
  eng::Ref<CommonButtonViewItem> m_DecideButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressCancel m_OnPressCancel;
};

class GiftBundleConfirmScreenModalPresenter : public UIPresenter<GiftBundleConfirmScreenModalView> {
 public:
  static constexpr const char* kViewAsset = "UIGift_BundleConfirm_ScreenModal";
  using UIPresenter::UIPresenter;

  // Decide answers SystemDialog Select01, cancel Cancel.
  virtual void Setup(std::vector<GiftRewardDataPtr> rewardDatas);
  void OnLoaded(GiftBundleConfirmScreenModalView& view) override;

  // One "Gift_ItemName" line per kind with a total above 0, in the kinds' order.
  static std::string GetReceiveItemsText(const std::vector<GiftRewardDataPtr>& rewardDatas);

  std::vector<GiftRewardDataPtr> rewardDatas;
};

class GiftBundleCompletionFullScreenView : public eng::ComponentT<GiftBundleCompletionFullScreenView, ViewBase> {
 public:
  // One bundle row per gift in order; none: the list emptied with its notice.
  void Setup(const std::vector<GiftModelPtr>& giftDatas);
  void OnPressGift(GiftModel& gift) { m_OnPressGift.Invoke(gift); }
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_ReceiveText;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::Ref<GiftReceiveScrollView> m_ScrollView;
  UIEvent::OnPressGift m_OnPressGift;
  UIEvent::OnPressCard m_OnPressCard;
  UIEvent::OnPressClose m_OnPressClose;
};

enum class GiftBundleFlag : int32_t { OnPressGiftBundleCard = 0 };

// The result list; a card opens its detail (at the mission place, as the result screens share it).
class GiftBundleCompletionFullScreenPresenter : public MissionCardDialogPresenter<GiftBundleCompletionFullScreenView> {
 public:
  static constexpr const char* kViewAsset = "UIGift_BundleCompletion_FullScreen";
  using MissionCardDialogPresenter::MissionCardDialogPresenter;

  // Closes with no answer.
  virtual void Setup(std::vector<GiftModelPtr> giftDatas);
  void OnLoaded(GiftBundleCompletionFullScreenView& view) override;
  // A row's button: the reward's sequence, forced.
  void OnPressGift(const GiftModel& gift);

  Korvet::nsFlag<GiftBundleFlag> giftBundleFlag;
  std::vector<GiftModelPtr> giftDatas;

 protected:
  void RaiseCardPress() override { giftBundleFlag.AddFlag(GiftBundleFlag::OnPressGiftBundleCard); }
  bool TakeCardPress() override { return giftBundleFlag.OneTimeFlag(GiftBundleFlag::OnPressGiftBundleCard); }
};

}  // namespace Vantor
