#pragma once
// The gift box's view: the gift list and the history under two toggles, each with its footer, and the rows
// that the receive-all result list shares.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cards/CardDetailViewModel.h"
#include "features/home/gift/GiftModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonRewardViewItem.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

class GiftReceiveScrollViewItem
    : public eng::ComponentT<GiftReceiveScrollViewItem, ScrollItemBase<GiftReceiveScrollCellData>> {
 public:
  // Each part only when the layout has it.
  void OnSetup(const GiftReceiveScrollCellData& cell) override;
  // Bound to the receive button (the jump button of a bundle row).
  void OnPressGift();
  // Bound to the reward's picture: only a card raises its detail model.
  void OnPressCard();

  eng::Ref<CommonRewardViewItem> m_RewardItem;
  eng::Ref<eng::ui::Text> m_ItemName;
  eng::Ref<eng::ui::Text> m_ItemNum;
  eng::Ref<eng::ui::Text> m_ItemDescription;
  eng::Ref<eng::ui::Text> m_ItemLimitTime;
  eng::Ref<CommonButtonViewItem> m_ReceiveButton;
  eng::Ref<eng::SceneObject> m_AlertArea;
  eng::Ref<eng::ui::Text> m_AlertText;
  UIEvent::OnPressGift m_OnPressGift;
  UIEvent::OnPressCard m_OnPressCard;
};

class GiftReceiveScrollView
    : public eng::ComponentT<GiftReceiveScrollView, ScrollViewBase<GiftReceiveScrollViewItem, GiftReceiveScrollCellData>> {
 public:
  UIEvent::OnPressGift m_OnPressGift;
  UIEvent::OnPressCard m_OnPressCard;

 protected:
  void OnCreateUIItem(GiftReceiveScrollViewItem* item) override;
};

class GiftView : public eng::ComponentT<GiftView, ViewBase> {
 public:
  enum class GiftViewEvent : int32_t { ReceiveAll = 0 };
  enum class GiftMenuType : int32_t { Recieve = 0, RecieveHistory = 1 };
  using OnPressGiftViewEvent = eng::ui::Event<GiftViewEvent>;
  using OnChangedGiftMenuType = eng::ui::Event<GiftMenuType>;

  // The tab's footer and list shown, the other's hidden; the list filled in order, or emptied (with its
  // no-item notice only when `noItem`).
  void Setup(GiftMenuType menuType, const std::optional<std::vector<GiftModelPtr>>& giftDatas, bool noItem);

  void OnPressReceiveAll() { m_OnPressGiftViewEvent.Invoke(GiftViewEvent::ReceiveAll); }
  void OnPressGift(GiftModel& gift) { m_OnPressGift.Invoke(gift); }
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnChangedToggleGiftBox(bool on);
  void OnChangedToggleReceiveHistory(bool on);

  eng::Ref<eng::ui::Text> m_ReceiveNumTitle;
  eng::Ref<CommonButtonViewItem> m_ReceiveAllButton;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::Ref<eng::ui::Toggle> m_GiftBoxToggle;
  eng::Ref<eng::ui::Toggle> m_ReceiveHistoryToggle;
  eng::Ref<GiftReceiveScrollView> m_ReceiveScrollView;
  eng::Ref<GiftReceiveScrollView> m_ReceiveHistoryScrollView;
  eng::Ref<eng::SceneObject> m_FooterRecieveArea;
  eng::Ref<eng::SceneObject> m_FooterRecieveHistoryArea;
  OnPressGiftViewEvent m_OnPressGiftViewEvent;
  UIEvent::OnPressGift m_OnPressGift;
  OnChangedGiftMenuType m_OnChangedGiftMenuType;
  UIEvent::OnPressCard m_OnPressCard;
  UIEvent::OnPressClose m_OnPressClose;
};

// Fills a gift list: one row per model in order with `bundle`, or emptied (with its notice when `noItem`).
void FillGiftList(GiftReceiveScrollView* list, IBehaviour* parent, const std::optional<std::vector<GiftModelPtr>>& gifts,
                  bool bundle, bool noItem);

}  // namespace Vantor
